// Missions that wait for the player's level, in the booted game on the real content: the daily missions
// open at level 3 (the "AllowDailyMissions" feature) and the market chain at level 5, behind the graph's
// condition node; the HUD's unfolded mission list gets their cards as the player levels up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "frame/commands/command_queue.h"
#include "frame/features/feature_service.h"
#include "missions/cards/missions_view.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "tests/app/board_fixture.h"
#include "tests/app/graph_progress.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/hud/i_hud_screens_hook.h"
#include "ui/level_popup/player_level_popup_scene_controller.h"
#include "ui/xp/player_level_view.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {
namespace {

using Ids = std::vector<std::string>;

class LevelGatedMissions : public testing::BoardFixture {
 protected:
  static MissionsView& Panel() { return *GameUiSceneController::Get()->View()->missionsView; }
  static bool HasCard(const std::string& id) { return Panel().Cards().count(id) > 0; }
  static const std::vector<std::shared_ptr<DailyMission>>& Dailies() {
    return MissionService::Get().GetDailyMissionManager()->Missions();
  }
  static bool DailyMissionsAllowed() { return FeatureService::Get().IsFeatureEnabled("AllowDailyMissions"); }
  // The panel unfolded, with time for its cards to follow the missions.
  void ShowPanel() {
    Panel().Open();
    Step(10);
  }
  // What a player does at the next level's requirement: opens the level popup from the HUD, presses
  // "Level up!" and closes it.
  void LevelUpInThePopup() {
    PlayerXpService& xp = PlayerXpService::Get();
    const int needed = xp.GetRequireXPForLevel(xp.Level() + 1) - xp.Amount();
    if (needed > 0) CurrencyService::Get().Add("Xp", needed, "test");
    CommandQueue queue;
    Hook<IHudScreensHook>::Get().QueueShowPlayerLevelPopup(queue);
    auto shown = queue.Execute();
    ASSERT_TRUE(RunUntil([] {
      auto* popup = PlayerLevelPopupSceneController::Get();
      return popup != nullptr && popup->IsOpen();
    }));
    Step(30);
    PlayerLevelPopupSceneController& popup = *PlayerLevelPopupSceneController::Get();
    popup.View()->levelUpButton->onClick.Invoke();
    Step(60);
    popup.Dismiss();
    Step(30);
  }
};

TEST_F(LevelGatedMissions, TheDailyMissionsCardArrivesWhenThePlayerReachesLevelThree) {
  BootToBoard();
  Main().GetMergeEngine().SeedRandom(7);
  EXPECT_FALSE(DailyMissionsAllowed()) << "a new player";
  LevelUpInThePopup();
  ASSERT_EQ(PlayerXpService::Get().Level() + 1, 2);
  MissionService::Get().Refresh();
  ShowPanel();
  EXPECT_FALSE(DailyMissionsAllowed());
  EXPECT_TRUE(Dailies().empty());
  ASSERT_TRUE(HasCard("intro_01")) << "the story missions are listed meanwhile";
  const std::size_t cards = Panel().Cards().size();

  LevelUpInThePopup();
  ASSERT_EQ(PlayerXpService::Get().Level() + 1, 3);
  EXPECT_EQ(GameUiSceneController::Get()->View()->playerLevelView->hollinLevelLabel->text(), "3");
  EXPECT_TRUE(DailyMissionsAllowed());
  ASSERT_EQ(Dailies().size(), 1u) << "the feature's switch made the daily mission at once";
  const std::string daily = Dailies().front()->Id();
  ShowPanel();
  ASSERT_TRUE(RunUntil([&] { return HasCard(daily); })) << "its card arrives in the list";
  EXPECT_TRUE(HasCard("intro_01"));
  EXPECT_EQ(Panel().Cards().size(), cards + 1);

  // The feature stays on over a restart.
  Restart();
  EXPECT_TRUE(DailyMissionsAllowed());
  MissionService::Get().Refresh();
  ASSERT_EQ(Dailies().size(), 1u);
  EXPECT_EQ(Dailies().front()->Id(), daily);
}

TEST_F(LevelGatedMissions, WithTheOrchardAndWorkshopDoneTheMarketArrivesAtLevelFiveAndNotBefore) {
  BootToBoard();
  ReachLevel(3);
  const Ids beforeMarket = {"story_welcome", "intro_01",    "intro_02",   "intro_03",
                            "orchard_01",    "orchard_02",  "orchard_03", "story_orchard",
                            "workshop_01",   "workshop_02", "workshop_03"};
  EXPECT_EQ(testing::ActiveAfterTheOthers(beforeMarket, "market_01"), nullptr) << "level 3";
  ShowPanel();
  ReachLevel(4);
  Step(10);
  EXPECT_EQ(MissionService::Get().GetActiveMissionById("market_01"), nullptr) << "level 4";
  EXPECT_FALSE(HasCard("market_01"));

  ReachLevel(5);
  EXPECT_NE(MissionService::Get().GetActiveMissionById("market_01"), nullptr) << "the level-up refreshed";
  ASSERT_TRUE(RunUntil([] { return HasCard("market_01"); })) << "its card arrives in the list";
  EXPECT_FALSE(HasCard("market_02")) << "the chain's next mission waits for the first";

  Restart();
  EXPECT_NE(MissionService::Get().GetActiveMissionById("market_01"), nullptr);
}

}  // namespace
}  // namespace hollin
