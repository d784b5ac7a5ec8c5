// The missions in the booted game with the real content: the first mission is active from the first
// frame of play, the board's questions reach the mission service (also after a reload), a merge that
// uses up its items updates it once and saves, and a restart resumes it at its phase.

#include <gtest/gtest.h>

#include <string>

#include "frame/boot/boot_scene_controller.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/items/merge_item_service.h"
#include "missions/i_items_and_missions_changes_hook.h"
#include "missions/i_mission_info_manager_hook.h"
#include "missions/mission_updated_signal.h"
#include "missions/service/mission_service.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/board_fixture.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {
namespace {

struct UpdateCounter {
  int updates = 0;
  void On(const MissionUpdatedSignal& signal) { updates += signal.Mission ? 1 : 0; }
};

class MissionsBoot : public testing::BoardFixture {
 protected:
  MissionService::MissionPtr Intro() const { return MissionService::Get().GetActiveMissionById("intro_01"); }
  bool HooksReach(const MissionService& service) const {
    return &Hook<IItemsAndMissionsChangesHook>::Get() == &service &&
           &Hook<IMissionInfoManagerHook>::Get() == service.GetMissionInfoManager();
  }
};

TEST_F(MissionsBoot, TheFirstMissionFromBootToMergeAndBackAfterARestart) {
  BootToBoard();
  MissionService& service = MissionService::Get();
  EXPECT_EQ(service.GraphName(), "MissionGraph");
  EXPECT_TRUE(HooksReach(service));
  ASSERT_NE(Intro(), nullptr);
  EXPECT_EQ(Intro()->GetMissionPhase(), MissionPhase::Resources);
  EXPECT_EQ(Intro()->GetMissionPhaseState(), MissionPhaseState::Completable);
  ASSERT_EQ(At(0), "axe_0");
  EXPECT_TRUE(MergeItemService::Get().IsGeneratorUsedForAnyActiveMission(*SlotAt(0)->Item()));
  const auto wood = Hook<IMissionInfoManagerHook>::Get().GetItemMissionInfo("wood_2");
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->UsableByCompletableMissions.count("intro_01"), 1u);

  // A level-up is seen by the objectives in the same frame, before any save.
  PlayerXpService& xp = PlayerXpService::Get();
  const int level = xp.Level();
  xp.SetLevel(level + 3);
  EXPECT_EQ(service.GetMissionManager()->MissionsDataProvider().GetPlayerLevel(), level + 4);

  ClearLogs();
  service.CompleteMission("nope");
  EXPECT_TRUE(service.GetRewards("gone").empty());
  EXPECT_EQ(loggedErrors(), (std::vector<std::string>{"Mission nope not available for completion.",
                                                      "Mission gone not available."}));

  // Both wood_2 merge into a wood_3: the mission needs one and none is left.
  ASSERT_EQ(At(11), "wood_2");
  ASSERT_EQ(At(12), "wood_2");
  UpdateCounter counter;
  SignalBus& bus = SignalBusService::Get().SignalBus();
  bus.Subscribe(&counter, &UpdateCounter::On, InvokeTime::Immediate);
  input->Drag(Centre(11), Centre(12), 8);
  for (int frame = 0; frame < 12 && counter.updates == 0; ++frame) Step();
  EXPECT_EQ(counter.updates, 1);
  Step();
  EXPECT_EQ(counter.updates, 1);
  bus.Unsubscribe(&counter, &UpdateCounter::On, InvokeTime::Immediate);
  Step(30);
  EXPECT_EQ(At(12), "wood_3");
  EXPECT_EQ(Intro()->GetMissionPhaseState(), MissionPhaseState::InProgress);

  ASSERT_TRUE(GameDataService::Get().Serialize(false));
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntil([] { return MissionService::Exists(); }));
  ASSERT_FALSE(BootSceneController::Get() != nullptr && BootSceneController::Get()->LoadingComplete());
  int firstActivations = 0;
  MissionService::Get().OnMissionFirstActivation +=
      platform::Delegate<void(MissionService::MissionPtr)>::FromLambda(
          [&](MissionService::MissionPtr) { ++firstActivations; });
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_TRUE(RunUntil(
      [] { return MergeSceneController::Get() != nullptr && MergeSceneController::Get()->IsOpen(); }));
  Step(3);
  // The saved document, as read back from the disk at this start, holds the entry.
  const std::vector<std::string> saved = GameDataService::Get().Queries().ActiveMissions();
  EXPECT_NE(std::find(saved.begin(), saved.end(), "intro_01"), saved.end());
  ASSERT_NE(Intro(), nullptr);
  EXPECT_EQ(Intro()->GetMissionPhase(), MissionPhase::Resources);
  EXPECT_EQ(firstActivations, 0);
  EXPECT_TRUE(HooksReach(MissionService::Get()));
  EXPECT_TRUE(MergeItemService::Get().IsGeneratorUsedForAnyActiveMission(*SlotAt(0)->Item()));
}

}  // namespace
}  // namespace hollin
