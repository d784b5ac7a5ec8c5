// The mission service in the booted game with the real content: currency changes recheck the missions
// only once loading is complete, and a saved mission record that does not read at all starts the
// missions anew while the rest of the document stays as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "frame/boot/boot_scene_controller.h"
#include "missions/configs/mission_config.h"
#include "missions/service/mission_group_service.h"
#include "missions/service/mission_service.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "save/game_data/game_state_files.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

using Ids = std::vector<std::string>;

class MissionsService : public testing::GameBootFixture {
 protected:
  static MissionService& Missions() { return MissionService::Get(); }
  static MissionPhaseState StateOf(const std::string& id) {
    MissionService::MissionPtr mission = Missions().GetActiveMissionById(id);
    return mission ? mission->GetMissionPhaseState() : MissionPhaseState::None;
  }
  static void Coins(int diff) {
    if (diff > 0) CurrencyService::Get().Add("SoftCurrency", diff, "test");
    if (diff < 0)
      CurrencyService::Get().TryDeduct("SoftCurrency", -diff, "test", CurrencyDeductOptions::IgnoreAll());
  }
  // The reload up to the moment the new mission service has started, before loading completes.
  bool ReloadUntilMissionsStarted() {
    BootSceneController::Reload();
    return RunUntil([] { return MissionService::Exists() && MissionService::Get().GetMissionManager(); });
  }
};

// The group service starts after the mission service and numbers the graph the game plays.
TEST_F(MissionsService, TheBakeryGroupIsNumberedAtBoot) {
  ASSERT_TRUE(Boot());
  const MissionGroupService& groups = MissionGroupService::Get();
  EXPECT_EQ(groups.GetGroupMissionCount("bakery"), 3);
  const auto* orchard =
      dynamic_cast<const MissionConfig*>(Missions().GetMissionManager()->GetMissionConfig("orchard_03"));
  EXPECT_EQ(groups.GetGroupIndex(orchard), 2);
}

// workshop_01 asks for 25 coins; it opens once the intro and the orchard are done.
TEST_F(MissionsService, CurrencyChangesCountOnlyOnceLoadingIsComplete) {
  ASSERT_TRUE(Boot());
  for (const char* id : {"intro_01", "intro_02", "intro_03", "orchard_01", "orchard_02", "orchard_03"})
    Missions().GetMissionManager()->CompleteMissionById(id);
  Missions().Refresh();
  ASSERT_NE(Missions().GetActiveMissionById("workshop_01"), nullptr);
  Coins(10 - CurrencyService::Get().GetBalance("SoftCurrency"));
  EXPECT_EQ(StateOf("workshop_01"), MissionPhaseState::InProgress);
  Coins(20);
  EXPECT_EQ(StateOf("workshop_01"), MissionPhaseState::Completable) << "loaded: a gain is seen at once";
  Coins(-20);
  EXPECT_EQ(StateOf("workshop_01"), MissionPhaseState::InProgress);
  ASSERT_TRUE(GameDataService::Get().Serialize(false));

  ASSERT_TRUE(ReloadUntilMissionsStarted());
  ASSERT_FALSE(BootSceneController::Get() != nullptr && BootSceneController::Get()->LoadingComplete());
  Missions().Refresh();
  Missions().CheckForMissionCompletability();
  ASSERT_EQ(StateOf("workshop_01"), MissionPhaseState::InProgress);
  Coins(20);
  EXPECT_EQ(StateOf("workshop_01"), MissionPhaseState::InProgress) << "still loading: the state is kept";
  ASSERT_TRUE(RunUntilLoaded());
  Step(3);
  EXPECT_EQ(StateOf("workshop_01"), MissionPhaseState::Completable);
}

TEST_F(MissionsService, AMissionRecordThatDoesNotReadStartsAnewAndTheRestStays) {
  ASSERT_TRUE(Boot());
  Missions().GetMissionManager()->CompleteMissionById("intro_01");
  ASSERT_TRUE(GameDataService::Get().Serialize(false));

  // The file as saved, with only the mission record broken.
  GameStateFiles files(PathConstants::ForSlot(platform::Application::persistentDataPath(), 0));
  GameStateLoad saved = files.Load();
  ASSERT_EQ(saved.result.status, ReadGameDataStatus::Success);
  GameData document = saved.result.data;
  const platform::json::Value broken = platform::json::Value::parse(R"({"completedMissionIds": 5})");
  document.SetRecord("missionGameData", broken);
  ASSERT_EQ(files.Write(document.ToValue().dump()), "");
  const Ids kept = {"inventoryData", "currencyData", "playerLevelData"};
  std::vector<platform::json::Value> before;
  for (const std::string& key : kept) {
    ASSERT_NE(document.FindRecord(key), nullptr) << key;
    before.push_back(*document.FindRecord(key));
  }

  ClearLogs();
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  Step(3);
  GameData& loaded = GameDataService::Get().Data();
  const platform::json::Value* aside = loaded.FindRecord("missionGameData_unreadable");
  ASSERT_NE(aside, nullptr);
  EXPECT_EQ(*aside, broken);
  bool named = false;
  for (const std::string& error : loggedErrors())
    named |= error.find("'missionGameData'") != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(loggedErrors());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_NE(loaded.FindRecord(kept[i]), nullptr) << kept[i];
    EXPECT_EQ(*loaded.FindRecord(kept[i]), before[i]) << kept[i];
  }
  // Anew: the first mission is active again and nothing counts as completed.
  EXPECT_TRUE(Missions().Record().completedMissionIds.empty());
  EXPECT_EQ(StateOf("intro_01"), MissionPhaseState::Completable);
}

}  // namespace
}  // namespace hollin
