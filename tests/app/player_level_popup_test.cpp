// The player level popup on the booted game, opened from the HUD's level badge: what it shows within a
// level, its row of the next level's rewards, what a level-up pays (to the balances and the HUD's
// counters) and shows next, its buttons over several openings, and that each level's rewards are paid
// once even when a requirement change lowered the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/energy/energy_service.h"
#include "economy/views/base_currency_view.h"
#include "economy/views/energy_ui_view.h"
#include "missions/info/level_reward_item.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/game_ui_service.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/level_popup/player_level_popup_scene_controller.h"
#include "ui/states/ui_group.h"
#include "ui/xp/player_level_view.h"
#include "ui/xp/player_xp_service.h"
#include "ui/xp/update_persisted_player_level_command.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

// Each test sets a stored level and an XP balance, taps the HUD's badge to open the popup, and
// compares the popup's labels, reward row and colours with numbers worked out from the level
// requirements. The helpers hold no state: they go through the services' and the controller's
// singletons, so a test reads the same balances that a level-up pays into. Payments are checked as
// differences from balances taken just before the level-up. Frames must be stepped after a tap,
// press or level-up before its result is read.
class PlayerLevelPopup : public testing::BoardFixture {
 protected:
  static PlayerXpService& Xp() { return PlayerXpService::Get(); }
  static int Balance(const char* currency) { return CurrencyService::Get().GetBalance(currency); }
  static int Energy() { return EnergyService::Get().Balance(); }
  // Brings the balance to exactly this amount from wherever the last case left it: from 500 to 10
  // it deducts 490, from 10 to 500 it adds 490, and an equal amount does nothing.
  static void SetXp(int amount) {
    const int current = Balance("Xp");
    if (amount > current) CurrencyService::Get().Add("Xp", amount - current, "test");
    if (amount < current)
      CurrencyService::Get().TryDeduct("Xp", current - amount, "test", CurrencyDeductOptions::IgnoreAll());
  }
  static PlayerLevelPopupSceneController* Popup() { return PlayerLevelPopupSceneController::Get(); }
  // Dereferences the controller unchecked, so call it only once the popup exists; IsOpen tests for
  // null first.
  static PlayerLevelPopupSceneView& View() { return *Popup()->View(); }
  static bool IsOpen() { return Popup() != nullptr && Popup()->IsOpen(); }

  // Taps the HUD's level badge with only its HUD group shown, and waits for the popup.
  void OpenFromBadge() {
    GameUiSceneView& hud = *GameUiSceneController::Get()->View();
    auto& button = *static_cast<ClickableButton*>(hud.playerLevelView->levelButton.get());
    UIGroup* own = button.GetComponentInParent<UIGroup>(true);
    // The tap below goes to a screen position and not to the button object, so the other groups
    // are hidden lest one of them takes it.
    for (UIGroup* group : hud.GetComponentsInChildren<UIGroup>(true)) {
      group == own ? group->Show(false) : group->Hide(false);
    }
    const platform::Vector3 centre = button.transform().position();
    Tap(platform::Vector2{centre.x, centre.y});
    ASSERT_TRUE(RunUntil([] { return IsOpen(); }));
    Step(30);
  }
  // Invokes the click directly, with no hit test, so unlike the badge's tap it does not depend on
  // what lies over the button.
  void Press(platform::Ptr<platform::ui::Button>& button) {
    button->onClick.Invoke();
    Step(5);
  }
  // The popup's reward row, each item as its picture, amount and whether it shows as collectable.
  static std::vector<std::string> Row() {
    std::vector<std::string> row;
    for (ILevelRewardItem* entry : View().rewardItems) {
      const auto* item = dynamic_cast<LevelRewardItem*>(entry);
      // Inactive items are left out, so the row holds only what is on screen. A sprite
      // "reward_coin" with the amount "+50" becomes "reward_coin +50".
      if (item == nullptr || !item->gameObject().activeInHierarchy()) continue;
      row.push_back(item->rewardImage->sprite() + " " + item->rewardAmount->text());
    }
    return row;
  }
  static std::string Counter(const char* currency) {
    for (CurrencyView* view : platform::Object::FindObjectsOfType<CurrencyView>())
      if (view->currencyId == currency) return view->label->text();
    // A text instead of a failure, so that the caller's comparison fails and prints the reason.
    return "no counter";
  }
  static std::string EnergyCounter() {
    const std::vector<EnergyUIView*> views = platform::Object::FindObjectsOfType<EnergyUIView>();
    // Exactly one energy view is expected; with two it would be unclear which of them the player
    // reads.
    return views.size() == 1 ? views[0]->chargesLabel->text() : "no counter";
  }
};

TEST_F(PlayerLevelPopup, ItShowsTheProgressWithinTheLevel) {
  BootToBoard();
  struct Case {
    const char* name;
    int level;
    int xp;
    const char* xpLabel;
    const char* rewardsLabel;
    float fill;
  };
  // Requirements with the content's progression: level 1 25, level 2 77, level 3 156, level 4 263.
  const std::vector<Case> cases = {
      {"exactly at the next requirement", 0, 25, "25/25", "Collect your rewards", 1},
      {"within a level", 1, 30, "5/52", "Next level rewards", 5.0f / 52},
      {"below the level's own requirement", 3, 10, "10/107", "Next level rewards", 0},
      {"far past the next requirement", 1, 500, "52/52", "Collect your rewards", 1},
  };
  // The labels count from the level's own requirement: level 1 with 30 XP has 30 - 25 = 5 of 77 -
  // 25 = 52. With 500 XP the 475 is capped at 52. Level 3 with 10 XP lies below its own 156, so
  // the label gives the plain 10 of 263 - 156 = 107 and the bar stays empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Xp().SetLevel(c.level);
    SetXp(c.xp);
    // With the last case's popup still open, the wait in OpenFromBadge would end at once, before a
    // new opening.
    if (IsOpen()) Popup()->Dismiss();
    Step(30);
    OpenFromBadge();
    // A full bar stands for "can level up": in the table only the cases that reach the next
    // requirement have a fill of exactly 1.
    const bool can = c.fill == 1;
    EXPECT_EQ(View().xpLabel->text(), c.xpLabel);
    EXPECT_EQ(View().rewardsLabel->text(), c.rewardsLabel);
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(View().levelLabel->text(), std::to_string(c.level + 1));
    EXPECT_NEAR(View().progressFill->fillAmount(), c.fill, 1e-4);
    EXPECT_EQ(View().progressFill->color(), can ? View().xpProgressBarFullColor : View().xpProgressBarColor);
    // The two core colours trade places between the label and the background, so the label keeps
    // its contrast in both states.
    EXPECT_EQ(View().levelLabel->color(), can ? View().coreColorA : View().coreColorB);
    EXPECT_EQ(View().background->color(), can ? View().coreColorB : View().coreColorA);
    EXPECT_EQ(View().completedState->activeSelf(), can);
    EXPECT_EQ(View().levelUpButtonCanvasGroup->interactable, can);
    EXPECT_EQ(View().descriptionLabel->text(), "Merge items to earn stars and reach the next level.");
    EXPECT_EQ(View().levelUpLabel->text(), "Level up!");
  }
}

TEST_F(PlayerLevelPopup, ALevelUpPaysOnceAndRefillsForTheNextLevel) {
  BootToBoard();
  Xp().SetLevel(1);
  // Exactly the requirement of level 2, so one level-up is due and no XP is left over after it.
  SetXp(77);
  OpenFromBadge();
  const int coins = Balance("SoftCurrency");
  const int gems = Balance("HardCurrency");
  const int energy = Energy();
  TakeSounds();

  View().levelUpButton->onClick.Invoke();
  View().levelUpButton->onClick.Invoke();  // a second press while the first runs
  Step(60);
  EXPECT_EQ(Xp().Level(), 2);
  EXPECT_EQ(Balance("SoftCurrency"), coins + 50) << "shown level 3 pays the odd levels' list, once";
  EXPECT_EQ(Energy(), energy + 10) << "with its energy, once";
  EXPECT_EQ(Balance("HardCurrency"), gems);
  // 77 - 77 = 0 XP into level 2, out of 156 - 77 = 79.
  EXPECT_EQ(View().xpLabel->text(), "0/79");
  EXPECT_EQ(View().rewardsLabel->text(), "Next level rewards");
  EXPECT_FALSE(View().levelUpButtonCanvasGroup->interactable);
  EXPECT_EQ(GameUiSceneController::Get()->View()->playerLevelView->hollinLevelLabel->text(), "3");
  const std::vector<std::string> sounds = TakeSounds();
  const auto confirm = std::find(sounds.begin(), sounds.end(), "btn_confirm");
  const auto fanfare = std::find(sounds.begin(), sounds.end(), "mus_reward_levelup");
  // Both sounds must be found before their positions are compared, as a missing one gives the end
  // iterator.
  EXPECT_TRUE(confirm != sounds.end() && fanfare != sounds.end() && confirm < fanfare)
      << "the confirm sound, then the level-up music";
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "mus_reward_levelup"), 1);

  // 263 is level 4's requirement, so two level-ups are due from level 2. One LevelUp call still
  // takes a single step, to level 3.
  SetXp(263);
  Step(5);
  Popup()->LevelUp();
  Step(60);
  EXPECT_EQ(Xp().Level(), 3);
  EXPECT_EQ(Balance("HardCurrency"), gems + 5) << "shown level 4 pays the even levels' list";
  // 10 from the first level-up and 20 from this one.
  EXPECT_EQ(Energy(), energy + 30);
  EXPECT_EQ(Balance("SoftCurrency"), coins + 50);
}

TEST_F(PlayerLevelPopup, TheRowShowsTheNextLevelsRewardsAndTheCountersMoveByThemOnce) {
  BootToBoard();
  Xp().SetLevel(1);
  // Between 25 and 77, so the row is read first while no level-up is possible yet.
  SetXp(70);
  OpenFromBadge();
  const std::vector<std::string> odd = {"reward_coin +50", "reward_energy +10"};
  EXPECT_EQ(Row(), odd) << "shown level 3: the odd levels' list";
  SetXp(77);
  Popup()->Dismiss();
  Step(30);
  OpenFromBadge();
  ASSERT_EQ(Row(), odd) << "a new opening builds the row anew, with no item of before";
  Step(120);  // every counter has settled
  const int coins = Balance("SoftCurrency");
  const int energy = Energy();
  ASSERT_EQ(Counter("SoftCurrency"), std::to_string(coins));
  ASSERT_EQ(EnergyCounter(), std::to_string(energy));

  Popup()->LevelUp();
  Step(5);
  EXPECT_EQ(Row(), (std::vector<std::string>{"reward_gem +5", "reward_energy +20"}))
      << "refilled for shown level 4";
  Step(240);
  EXPECT_EQ(Counter("SoftCurrency"), std::to_string(coins + 50));
  EXPECT_EQ(EnergyCounter(), std::to_string(energy + 10));
  Popup()->LevelUp();  // the XP does not reach shown level 4
  // Long enough for a wrongly paid reward to reach the counters, which settle some frames after
  // the balance.
  Step(240);
  EXPECT_EQ(Counter("SoftCurrency"), std::to_string(coins + 50));
  EXPECT_EQ(EnergyCounter(), std::to_string(energy + 10));
  EXPECT_EQ(Energy(), energy + 10);
}

TEST_F(PlayerLevelPopup, ClosingHidesAndEveryOpeningKeepsOneBindingPerButton) {
  BootToBoard();
  const UIState before = GameUIService::Get().CurrentUiState();
  for (int i = 0; i < 3; ++i) {
    OpenFromBadge();
    // Rounds 0 and 2 close by the background, round 1 by the close button.
    Press(i % 2 == 0 ? View().backgroundButton : View().closeButton);
    Step(30);
    EXPECT_FALSE(IsOpen());
    // Opening and closing apply UI states by one rule, so the HUD is left as it was.
    EXPECT_EQ(GameUIService::Get().CurrentUiState(), before);
  }
  OpenFromBadge();
  // This is the fourth opening, so a listener added at each one and not removed would give 4 here.
  EXPECT_EQ(View().backgroundButton->onClick.size(), 1u);
  EXPECT_EQ(View().closeButton->onClick.size(), 1u);
  EXPECT_EQ(View().levelUpButton->onClick.size(), 1u);
}

TEST_F(PlayerLevelPopup, ALevelReachedAgainAfterALoweringPaysNothing) {
  BootToBoard();
  // An older save: no record of paid levels, level 4 saved with too little XP for it.
  Xp().SetLevel(4);
  // 80 XP reaches level 2 (77) but not level 3 (156).
  SetXp(80);
  auto& record = GameDataService::Get().RegisterRecord<PlayerLevelData>(PlayerXpService::SAVE_KEY);
  // An empty value stands for a save without this field. It must be emptied before Restart, so
  // that the game starts from such a record.
  record.highestRewardedLevel.reset();
  Restart();
  UpdatePersistedPlayerLevelCommand().Execute();  // as the world scene runs it
  EXPECT_EQ(Xp().Level(), 2) << "lowered to what the XP reaches";
  EXPECT_EQ(Xp().HighestRewardedLevel(), 4) << "the saved level counts as paid";

  const int gems = Balance("HardCurrency");
  const int coins = Balance("SoftCurrency");
  // Enough for level 4, so the two LevelUp calls below climb from 2 to 3 to 4. Both levels are
  // within the highest rewarded level of 4, so the balances must stay as they are.
  SetXp(263);
  OpenFromBadge();
  Popup()->LevelUp();
  Step(60);
  Popup()->LevelUp();
  Step(60);
  EXPECT_EQ(Xp().Level(), 4);
  EXPECT_EQ(Balance("HardCurrency"), gems);
  EXPECT_EQ(Balance("SoftCurrency"), coins);
}

TEST_F(PlayerLevelPopup, TheLookWithALevelUpWaiting) {
  BootToBoard();
  Xp().SetLevel(1);
  SetXp(77);
  OpenFromBadge();
  Step(60);  // past the fade-in
  ASSERT_EQ(View().rewardsLabel->text(), "Collect your rewards");
#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture = testing::CaptureCanvasesOffscreen("player_level_popup.png");
  // A machine that cannot render skips the test, while a picture that was rendered but not written
  // fails it.
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "the level popup: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
