// The mission info screen's objective rows and reward items in the booted game on the real content:
// the counts a player sees, the later phase behind its divider, and the info buttons of an item row
// and of a chest reward, which open the item info screen over it.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frame/configs/config_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "merge_board/lookups/inventory_queries.h"
#include "missions/configs/mission_chain.h"
#include "missions/info/countdown_text.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_item.h"
#include "missions/model/i_reward.h"
#include "missions/model/mission.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/poly_registry.h"
#include "platform/engine/transform.h"
#include "save/splash/game_splash_scene_controller.h"
#include "tests/app/board_fixture.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/popups_scene_controller.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

// The daily activity points and the town's vehicles as their folders will register them.
class ActivityPoints : public IReward {
 public:
  double Amount() const override { return 3; }
  void SetAmount(double) override {}
  platform::SpriteReference Sprite() const override { return {"icon_points"}; }
  std::string Label() const override { return "DailyMissionActivityPoints"; }
  // Goes through the virtual Label(), so a subclass that overrides Label() gets a new id with it.
  // VehicleReward overrides Id() directly and leaves the label as it is.
  std::string Id() const override { return Label(); }
  PLATFORM_RECORD(ActivityPoints)
};
// Differs from its base only in the id; the amount of 3, the sprite and the label are inherited.
class VehicleReward final : public ActivityPoints {
 public:
  std::string Id() const override { return "vehicle_bus"; }
  PLATFORM_RECORD(VehicleReward)
};

// The accessors dereference the scene controllers without a check, so they may be used only once
// OpenScreen has booted the game.
class MissionInfoLists : public testing::BoardFixture {
 protected:
  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }
  const MissionInfoSceneView& View() const { return *Screen().View(); }
  ItemInfoSceneController& ItemInfo() const { return *ItemInfoSceneController::Get(); }

  // A mission of the real content in its first phase, shown on the open screen.
  std::shared_ptr<IMission> Show(const std::string& chain, const std::string& id) {
    // Builds a new Mission straight from the chain's config instead of asking the service for an
    // active one, so a test can show a mission the player has not reached yet.
    for (const MissionConfig& config : ConfigService::Get().Load<MissionChain>(chain).MissionConfigs()) {
      if (config.id != id) continue;
      MissionService& service = MissionService::Get();
      auto mission = std::make_shared<Mission>(config, service.GetMissionManager()->MissionsDataProvider(),
                                               service.Record());
      // The phase comes first, then the progress, and only then does the screen get the mission,
      // so its rows are filled for the item phase with counts that include what the test has
      // already put on the board.
      mission->SetMissionPhase(MissionPhase::Resources);
      mission->UpdateMissionProgress();
      Screen().SetMission(mission);
      Step(5);
      return mission;
    }
    // ADD_FAILURE marks the test as failed but does not end it, so after a wrong id the caller
    // goes on with a null mission.
    ADD_FAILURE() << "no mission " << id << " in " << chain;
    return nullptr;
  }
  void TapOn(const platform::Transform& target) {
    const platform::Vector3 at = target.position();
    Tap(platform::Vector2{at.x, at.y});
  }
  // What each child of the list shows: "—" for the divider, else the count or time and "✓" when done.
  std::vector<std::string> Listed() const {
    // Keeps the order of the container's children and tells a divider by its missing MissionItem.
    // A finished row with icon wood_2, three held and two asked for reads "wood_2 3/2 ✓".
    std::vector<std::string> listed;
    const platform::Transform& rows = *View().objectivesView->missionObjectivesContainer;
    for (int i = 0; i < rows.childCount(); ++i) {
      const MissionItem* row = rows.GetChild(i)->GetComponent<MissionItem>();
      if (row == nullptr) {
        listed.push_back("—");
        continue;
      }
      std::string text = row->missionIcon->sprite() + " ";
      // An active countdown label wins over the progress label. That is how a time objective gives
      // "15m" where an item objective gives "3/2".
      text += row->missionCountDownLabel->gameObject().activeSelf()
                  ? row->missionCountDownLabel->label->text()
                  : row->missionProgressLabel->text();
      if (row->completedImage->gameObject().activeSelf()) text += " ✓";
      listed.push_back(text);
    }
    return listed;
  }
  void OpenScreen() {
    // Written before the boot, so that the splash finds the consent already given when it starts.
    platform::PlayerPrefs::SetInt(GameSplashSceneController::PRIVACY_CONSENT_KEY, 1);
    BootToBoard();
    Screen().Show();
    // ASSERT_TRUE returns from the function it stands in, which is why OpenScreen has to return
    // void.
    ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
    Step(30);
  }
};

TEST_F(MissionInfoLists, ALaterPhaseFollowsItsDividerAndHeldItemsCountPastTheGoal) {
  OpenScreen();
  // Three branches against a goal of two, placed before Show so that the mission's progress counts
  // them. The row must then show the real count, such as "3/2", and not stop at "2/2".
  for (int slot : {40, 41, 42}) Put(slot, "wood_2");
  // The starting board may hold logs of its own, so the expected row is put together from the real
  // count: 0 logs give "wood_3 0/1", 2 logs give "wood_3 2/1 ✓".
  const int logs = InventoryQueries::GetUsableItemsAmountInMainGrids(InventoryService::Get(), "wood_3");
  Show("chain_orchard", "orchard_02");
  const int branches = InventoryQueries::GetUsableItemsAmountInMainGrids(InventoryService::Get(), "wood_2");
  // Without more branches than the goal of 2 the test would prove nothing about counting past it.
  ASSERT_GE(branches, 3);
  EXPECT_EQ(Listed(), (std::vector<std::string>{
                          "wood_3 " + std::to_string(logs) + "/1" + (logs >= 1 ? " ✓" : ""),
                          "wood_2 " + std::to_string(branches) + "/2 ✓",
                          "—",
                          // The ripening that follows, as fixed text, under the mission's picture.
                          "mission_orchard_02 15m",
                      }));
  // Rows() holds the mission items in list order, so index 1 is the wood_2 row, the one that is
  // certainly done here.
  const MissionItem& held = *View().objectivesView->Rows()[1];
  EXPECT_EQ(held.itemBackground->color(), held.completedColor);
}

TEST_F(MissionInfoLists, TheInfoButtonsOfAnItemRowAndOfAChestRewardOpenTheItemInfo) {
  OpenScreen();
  Show("chain_orchard", "orchard_01");
  // Both the count and the order matter: the next lines take index 0 for the experience and index
  // 1 for the chest, and a shorter list would be read past its end.
  ASSERT_EQ(View().rewardsView->Items().size(), 2u);
  const LevelRewardItem& xp = *View().rewardsView->Items()[0];
  const LevelRewardItem& chest = *View().rewardsView->Items()[1];
  EXPECT_FALSE(xp.infoButtonContainer->activeSelf());
  ASSERT_TRUE(chest.infoButtonContainer->activeSelf()) << "chest_0 opens into rewards: it has an info button";

  TapOn(chest.infoButton->transform());
  ASSERT_TRUE(RunUntil([this] { return ItemInfo().IsOpen(); }));
  // The history must hold the tapped item alone, which shows that the button passed on its own
  // reward's id.
  EXPECT_EQ(ItemInfo().History(), std::vector<std::string>{"chest_0"});
  // The item info lies over the mission screen, so it has to be closed and gone before the
  // objective row beneath it can be tapped.
  ItemInfo().OnCloseButtonClicked();
  ASSERT_TRUE(RunUntil([this] { return !ItemInfo().IsOpen(); }));
  Step(30);

  ASSERT_EQ(View().objectivesView->Rows().size(), 1u);
  const MissionItem& planks = *View().objectivesView->Rows()[0];
  ASSERT_TRUE(planks.itemInfoButton->gameObject().activeSelf());
  TapOn(planks.itemInfoButton->transform());
  ASSERT_TRUE(RunUntil([this] { return ItemInfo().IsOpen(); }));
  EXPECT_EQ(ItemInfo().History(), std::vector<std::string>{"wood_4"});
  EXPECT_TRUE(Screen().IsOpen()) << "the item info opens over the mission";
}

TEST_F(MissionInfoLists, AVehicleExplainsItselfAndPointsWithoutARunningActivityOnlyHideTheScreen) {
  // The initialiser of a function-local static runs once per process, so repeating the test in the
  // same process does not register the types a second time.
  static const bool registered = [] {
    platform::PolyRegistry<IReward>::Get().Register<ActivityPoints>("DailyMissionActivityPointsReward");
    platform::PolyRegistry<IReward>::Get().Register<VehicleReward>("VehicleReward");
    return true;
  }();
  (void)registered;
  OpenScreen();
  std::shared_ptr<IMission> mission = Show("chain_intro", "intro_01");
  // The rewards are swapped inside the mission's own config, which is otherwise read-only, so the
  // old list is kept for putting back. The cast to a reference throws if the config is of another
  // type.
  auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(mission->MissionConfig()));
  const auto rewards = config.rewards;
  config.rewards = {std::make_shared<VehicleReward>(), std::make_shared<ActivityPoints>()};
  Screen().SetMission(mission);
  // Put back right after SetMission, before any check can end the test early. The two items
  // counted below still come from the swapped list, because the screen was filled from it during
  // the call.
  config.rewards = rewards;
  Step(5);
  ASSERT_EQ(View().rewardsView->Items().size(), 2u);

  TapOn(View().rewardsView->Items()[0]->infoButton->transform());
  PopupsSceneController& popups = *PopupsSceneController::Get();
  // Waits for the content as well as for the open state, since the next line dereferences the
  // content.
  ASSERT_TRUE(RunUntil([&] { return popups.IsOpen() && popups.PopupContent() != nullptr; }));
  // The sentence begins with the reward's Id(), not with its label, which it shares with the
  // activity points.
  EXPECT_EQ(popups.PopupContent()->contentLabel->text(), "vehicle_bus joins the town's traffic.");
  EXPECT_TRUE(popups.PopupConfig()->useCloseButton);
  EXPECT_TRUE(popups.PopupConfig()->titleText.empty());
  popups.ClosePopup();
  ASSERT_TRUE(RunUntil([&] { return !popups.IsOpen(); }));
  Step(30);

  TapOn(View().rewardsView->Items()[1]->infoButton->transform());
  ASSERT_TRUE(RunUntil([this] { return !Screen().IsOpen(); })) << "the points hide the screen";
  // An absent popup cannot be waited for, so the game runs on for a while to give a late one time
  // to appear before the check.
  Step(30);
  EXPECT_FALSE(popups.IsOpen()) << "no milestone activity runs, so nothing opens";
}

TEST_F(MissionInfoLists, TheScreenOfTheSecondIntroMissionAsAPlayerSeesIt) {
  OpenScreen();
  Show("chain_intro", "intro_02");
  const int logs = InventoryQueries::GetUsableItemsAmountInMainGrids(InventoryService::Get(), "wood_3");
  EXPECT_EQ(View().titleLabel->text(), "Clear the rubble");
  // The goal is 2 and the held count comes from the board: two logs give "wood_3 2/2 ✓", one gives
  // "wood_3 1/2".
  EXPECT_EQ(Listed(),
            std::vector<std::string>{"wood_3 " + std::to_string(logs) + "/2" + (logs >= 2 ? " ✓" : "")});
  std::vector<std::string> rewards;
  for (const auto& item : View().rewardsView->Items()) {
    // Unlike activeSelf, this also needs every parent to be active, so a reward inside a hidden
    // container fails.
    EXPECT_TRUE(item->gameObject().activeInHierarchy());
    rewards.push_back(item->Sprite().name + " " + item->rewardAmount->text());
  }
  EXPECT_EQ(rewards, (std::vector<std::string>{"reward_coin +20", "reward_xp +10"}));
#ifdef HOLLIN_HAS_DESKTOP
  // The picture is only for looking at: no expectation depends on it, and where nothing could be
  // rendered the test passes all the same.
  const testing::OffscreenCapture capture =
      testing::CaptureCanvasesOffscreen("hollin_mission_info_intro_02.png");
  if (capture.rendered && !capture.file.empty())
    std::cout << "The screen of intro_02: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
