// Daily missions in the whole game: a refresh makes the player's daily mission from the starting board,
// the save on disk holds it, and a restart brings back the same mission with its box and phase.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "economy/rewards/reward_applicators.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/rewards/item_reward.h"
#include "missions/service/mission_service.h"
#include "platform/engine/application.h"
#include "tests/app/board_fixture.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {
namespace {

// Boots the game to its board, has the mission service refresh, and follows the one daily mission
// this makes through its generated record, its reward box, a restart and the mission screen. Each
// test opens the same way: boot, reach level 3, seed the merge engine's random numbers, then
// refresh. The manager is fetched anew on each use, so the tests can keep asking for it after a
// restart, while the save is read as plain text, past the game's own loader.
class DailyMissionsRun : public testing::BoardFixture {
 protected:
  // A file that does not open gives an empty string, so a missing save shows up as a failed search
  // in the test.
  static std::string SavedText() {
    std::ifstream file(platform::Application::persistentDataPath() / "gameStateData.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Throws because gtest's ASSERT macros need a function that returns void.
  static DailyMissionManager& Daily() {
    DailyMissionManager* manager = MissionService::Get().GetDailyMissionManager();
    if (manager == nullptr) throw std::logic_error("no daily mission manager");
    return *manager;
  }
};

TEST_F(DailyMissionsRun, ARefreshMakesOneDailyMissionThatTheSaveKeepsOverARestart) {
  BootToBoard();
  ReachLevel(3);
  // Seeded before the refresh, so whatever the refresh draws from this engine starts from the same
  // state on each run.
  Main().GetMergeEngine().SeedRandom(7);
  MissionService::Get().Refresh();
  ASSERT_EQ(Daily().Missions().size(), 1u);
  const std::shared_ptr<DailyMission> mission = Daily().Missions().front();
  EXPECT_EQ(MissionService::Get().Missions().front(), mission) << "daily missions come first";
  EXPECT_EQ(mission->GetMissionPhase(), MissionPhase::Resources);
  // Copied into a string, as boxId is below, because both are compared after the restart. `record`
  // is a raw pointer and is not read past the first refresh.
  const std::string id = mission->Id();
  const GeneratedMissionData* record = Daily().GetGeneratedMissionData(id);
  ASSERT_NE(record, nullptr);
  ASSERT_FALSE(record->missionObjective.ItemAmounts().empty());
  for (const auto& [item, amount] : record->missionObjective.ItemAmounts()) EXPECT_EQ(item->family, "wood");
  EXPECT_EQ(MissionService::Get().GetMissionData(*mission), record);
  ASSERT_EQ(record->rewards.size(), 1u);
  ASSERT_EQ(record->rewards[0].ItemAmounts().size(), 1u);
  const std::string boxId = record->rewards[0].ItemAmounts().begin()->first->id;

  MissionService::Get().Refresh();
  EXPECT_EQ(Daily().Missions().size(), 1u) << "one is the maximum";

  Restart();
  // Read before the refresh below, so that call cannot be what put the id into the file.
  const std::string saved = SavedText();
  EXPECT_NE(saved.find("generatedMissionData"), std::string::npos);
  EXPECT_NE(saved.find(id), std::string::npos);
  MissionService::Get().Refresh();
  ASSERT_EQ(Daily().Missions().size(), 1u);
  const auto& back = Daily().Missions().front();
  EXPECT_EQ(back->Id(), id);
  EXPECT_EQ(back->GetMissionPhase(), MissionPhase::Resources);
  const auto& rewards = back->Config().Rewards();
  ASSERT_FALSE(rewards.empty());
  const auto* box = dynamic_cast<const ItemReward*>(rewards.front().get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ItemConfig()->TemplateId(), boxId);
  // The id would also match a config that came back without its reward property.
  EXPECT_TRUE(box->ItemConfig()->HasCustomProperty<RewardCustomProperty>());
}

TEST_F(DailyMissionsRun, AGrantedRewardBoxStaysInTheDynamicItemDatabaseAfterTheMissionAndARestart) {
  BootToBoard();
  ReachLevel(3);
  Main().GetMergeEngine().SeedRandom(11);
  MissionService::Get().Refresh();
  ASSERT_EQ(Daily().Missions().size(), 1u);
  std::shared_ptr<IReward> reward = Daily().Missions().front()->Config().Rewards().front();
  auto* box = dynamic_cast<ItemReward*>(reward.get());
  ASSERT_NE(box, nullptr);
  const std::string boxId = box->ItemConfig()->TemplateId();
  ItemRewardApplicator applicator;
  applicator.Apply(*box);
  EXPECT_TRUE(DynamicItemService::Get().IsItemAvailable(boxId));

  // The mission and its config are gone; the database still reads the box's config.
  Daily().CompleteMission(Daily().Missions().front());
  Daily().ClearGeneratedMissionInstances();
  // Drops the test's own hold on the reward. `box` points at the same object, so from here on just
  // the boxId string is used.
  reward.reset();
  bool found = false;
  for (const auto& config : DynamicItemService::Get().GetAllItems())
    found = found || (config->TemplateId() == boxId && config->HasCustomProperty<RewardCustomProperty>());
  EXPECT_TRUE(found);

  Restart();
  EXPECT_TRUE(DynamicItemService::Get().IsItemAvailable(boxId));
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

TEST_F(DailyMissionsRun, TheHudOpensTheDailyMissionInTheMissionScreen) {
  BootToBoard();
  ReachLevel(3);
  Main().GetMergeEngine().SeedRandom(7);
  MissionService::Get().Refresh();
  ASSERT_EQ(Daily().Missions().size(), 1u);
  const std::shared_ptr<IMission> mission = Daily().Missions().front();
  // Leaves out errors from boot and refresh, so the last check covers the opening of the screen
  // alone.
  ClearLogs();
  GameUiSceneController::Get()->OpenMissionInfo(mission);
  ASSERT_TRUE(RunUntil([] { return MissionInfoSceneController::Get()->IsOpen(); }));
  // Compares pointers: the screen must show this very mission, not an equal one.
  EXPECT_EQ(MissionInfoSceneController::Get()->ActiveMission(), mission);
  EXPECT_TRUE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
