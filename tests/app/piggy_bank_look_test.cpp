// The piggy bank's screens drawn offscreen, for a person to look at what a player sees: the bank's tab
// (made from its prefab over the board, as the city popup will hold it), the reward collect screen in
// the middle of a grant, and the opening scene idling over the bank.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "economy/piggy_bank/init_piggy_bank_ui_command.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "economy/piggy_bank/piggy_bank_reward_ui.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_ui_view.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/piggy_bank/refresh_piggy_bank_iap_button_command.h"
#include "economy/piggy_bank/refresh_piggy_bank_tab_command.h"
#include "economy/rewards/reward_container_view.h"
#include "economy/rewards/reward_scene_controller.h"
#include "economy/rewards/reward_transition_scene_controller.h"
#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "platform/anim/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "ui/popups/popup_button.h"

namespace hollin {
namespace {

// Boots to the board with the piggy bank perk on, puts one bank screen into a known state, checks
// its labels and sprites, and then draws the frame to a PNG. The tests write the bank's record
// directly or queue rewards, step frames until the screen has settled, and capture last, so the
// checks have run even where no picture can be made. The bank's record is shared through its
// service, so it is filled before the tab is refreshed or the opening starts.
class PiggyBankLook : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // Set before the boot, so the game already starts with the perk.
    perks.piggyBank = true;
    BootToBoard();
  }
  // The service hands its data out as const; the cast lets a test write the amounts straight into
  // the live record. No service method runs on such a write, so a view shows it only once it is
  // refreshed or made afterwards.
  static PiggyBankData& Record() { return const_cast<PiggyBankData&>(PiggyBankService::Get().Data()); }
  // 40 gems and 130 energy, all of it seen on the tab before.
  static void FillBank() {
    Record().Gems = 40;
    Record().EnergyCount = Record().ClaimedEnergyCount = 130;
  }
  static void Capture(const char* file, const char* what) {
#ifdef HOLLIN_HAS_DESKTOP
    const testing::OffscreenCapture capture = testing::CaptureCanvasesOffscreen(file);
    // The skip and the assert below return from this helper only, not from the test that called
    // it, which is why each test calls it as its last step.
    if (!capture.rendered) GTEST_SKIP() << capture.error;
    ASSERT_FALSE(capture.file.empty()) << capture.error;
    std::cout << what << ": " << capture.file << "\n";
#else
    (void)file;
    (void)what;
#endif
  }
};

TEST_F(PiggyBankLook, TheTabShowsTheGemsTwoRevealedItemsTheBarAndTheKeyButton) {
  FillBank();
  Put(20, "key_4");
  platform::GameObject& canvas = SceneWidgets::CanvasRoot("PiggyBankTabLook", 21000);
  auto* tab =
      platform::Object::Instantiate(platform::Prefab::Get(PiggyBankUIView::PREFAB), &canvas.transform())
          ->GetComponent<PiggyBankUIView>();
  // The view is set up first, then the two refreshes fill it from the record and the board as they
  // stand now.
  InitPiggyBankUICommand(*tab).Execute();
  RefreshPiggyBankTabCommand(*tab).Execute();
  RefreshPiggyBankIAPButtonCommand(*tab).Execute();
  Step(30);
  EXPECT_EQ(tab->piggyBankView->gemsLabel->text(), "40");
  // 130 energy is two full bars of 50, hence two revealed items, with 30 towards the third.
  EXPECT_EQ(tab->progressLabel->text(), "30/50");
  std::vector<std::string> slots;
  for (const PiggyBankRewardUI* slot : tab->piggyBankView->Slots())
    slots.push_back(slot->rewardImage->sprite());
  // Revealed slots show the first items in the service's order, the other two the placeholder
  // sprite. With fewer than two items, at() throws and the test fails.
  const std::vector<std::string> items = PiggyBankService::Get().Items();
  EXPECT_EQ(slots, (std::vector<std::string>{items.at(0), items.at(1), "piggybank_reward_slot",
                                             "piggybank_reward_slot"}));
  EXPECT_TRUE(tab->openButton->gameObject().activeSelf());
  EXPECT_EQ(tab->openButton->buttonLabel->text(), "Open");
  Capture("hollin_piggy_bank_tab_look.png", "The piggy bank's tab");
}

TEST_F(PiggyBankLook, TheRewardScreenInTheMiddleOfAGrant) {
  const auto& wood = ConfigService::Get().Load<MergeItemConfig>("wood_3");
  RewardSceneController& screen = *RewardSceneController::Get();
  screen.GrantRewards("Well done",
                      RewardObjectQueue(std::vector<RewardScreenObject>{RewardScreenObject(25, 0, "look"),
                                                                        RewardScreenObject(&wood, 2, "main"),
                                                                        RewardScreenObject(0, 15, "look")}),
                      nullptr, nullptr);
  Step(20);
  // Collects the first of the three rewards. The wood is then on show as x2, and the "2 left"
  // counts it together with the last reward.
  screen.Container()->collectButton->onClick.Invoke();
  Step(40);
  EXPECT_EQ(screen.Container()->contentInfoLabel->text(), "2 left");
  EXPECT_EQ(screen.Container()->itemView->amountLabel->text(), "x2");
  Capture("hollin_reward_screen_look.png", "The reward collect screen");
}

TEST_F(PiggyBankLook, TheOpeningSceneIdlesOverTheBank) {
  FillBank();
  PiggyBankService::Get().Open(false);
  // The opening's controller appears some frames after the call. The assert stops the test if it
  // never does, since the view is reached through that pointer below.
  ASSERT_TRUE(RunUntil([] { return RewardTransitionSceneController::Get() != nullptr; }));
  Step(40);
  RewardTransitionSceneView& view = *RewardTransitionSceneController::Get()->View();
  EXPECT_EQ(view.transitionAnimator->CurrentState(), "Idle");
  EXPECT_EQ(view.piggyBankView->gemsLabel->text(), "40");
  Capture("hollin_piggy_bank_opening_look.png", "The piggy bank's opening scene");
}

}  // namespace
}  // namespace hollin
