// What the board reads of the missions per item template, and the completed set the missions start
// from.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "liveops/i_merge_events_service.h"
#include "missions/missions_types.h"
#include "missions/model/mission.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/service/mission_info_manager.h"
#include "missions/service/missions_data_provider.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::GraphBuilder;
using Ids = std::vector<std::string>;

// A merge event that is active whenever asked and wants one item, egg_1. The tests below read its
// numbers back as 3 required and 1 available, with the objective not yet completed.
struct EventDouble final : IMergeEventsService {
  bool IsEventActive() const override { return true; }
  MergeEventObjectives GetActiveEventObjectives() const override { return {{{"egg_1", 3, 1}}, false}; }
};

// Builds missions from (template, amount) pairs and a manager that reads them through callbacks
// into this fixture. A manager from Make() therefore must not outlive the fixture.
class ItemMissionInfos : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMissionsTypes();
  }
  void TearDown() override {
    // The hook may hold the address of an event double that lived in the test body and is gone by
    // now, so it is cleared before another test can ask it.
    Hook<IMergeEventsService>::Reset();
    GameServicesFixture::TearDown();
  }

  // A mission in Resources asking for each (template, amount).
  void AddMission(const std::string& id, const std::vector<std::pair<std::string, int>>& asks) {
    // The mission is built on a reference to this config. Holding each config through a unique_ptr
    // keeps its address when the vector grows.
    auto& config = *configs_.emplace_back(std::make_unique<MissionConfig>());
    config.id = id;
    // Each pair becomes an objective of its own, so a mission with two asks has two item
    // objectives.
    for (const auto& [templateId, amount] : asks) {
      auto objective = std::make_shared<ItemMissionObjective>();
      objective->objectives.push_back(items.Get(templateId));
      objective->amounts.push_back(amount);
      config.missionObjectives.push_back(objective);
    }
    auto mission = std::make_shared<Mission>(config, provider, record);
    mission->SetMissionPhase(MissionPhase::Resources);
    missions.push_back(mission);
  }

  std::unique_ptr<MissionInfoManager> Make() {
    MissionInfoManager::Sources sources;
    // Hands out the list as it stands at each call, so missions added after Make() can still be
    // seen.
    sources.missions = [this] { return missions; };
    sources.activeItemAmounts = [](const IMission& mission) {
      std::vector<std::pair<ItemConfigPtr, int>> amounts;
      for (const ItemMissionObjective* objective : mission.GetActiveObjectives<ItemMissionObjective>()) {
        for (const auto& [item, amount] : objective->GetObjectives()) {
          // A shared_ptr with an empty owner: it points at the config but never deletes it. The
          // config belongs to someone else and has to outlive the amounts.
          amounts.emplace_back(std::shared_ptr<const IItemConfig>(std::shared_ptr<void>(), item), amount);
        }
      }
      return amounts;
    };
    // An id that isn't in the map is inserted with 0, so an item nobody set counts as not held.
    sources.usableAmount = [this](const std::string& id) { return held[id]; };
    sources.findConfig = [](const std::string&) -> ItemConfigPtr { return nullptr; };
    return std::make_unique<MissionInfoManager>(std::move(sources), nullptr);
  }

  static Ids Sorted(const std::set<std::string>& ids) { return {ids.begin(), ids.end()}; }

  // Members are destroyed from the last to the first, so the missions go before the configs, the
  // record and the provider they were built on.
  testing::FakeMissionsProvider provider;
  MissionGameData record;
  testing::ItemConfigs items;
  std::vector<std::unique_ptr<MissionConfig>> configs_;
  std::vector<std::shared_ptr<IMission>> missions;
  std::map<std::string, int> held;
  GraphBuilder build;
};

TEST_F(ItemMissionInfos, EachMissionComparesItsOwnAmountWithWhatIsHeld) {
  AddMission("two", {{"wood_2", 2}});
  AddMission("three", {{"wood_2", 3}});
  AddMission("half", {{"wood_2", 1}, {"stone_1", 2}});
  held = {{"wood_2", 4}, {"stone_1", 1}};
  auto manager = Make();
  const auto wood = manager->GetItemMissionInfo("wood_2");
  ASSERT_NE(wood, nullptr);
  // 2 + 3 + 1 over the three missions.
  EXPECT_EQ(wood->TotalRequired, 6);
  EXPECT_EQ(wood->TotalAvailable, 4);
  EXPECT_EQ(Sorted(wood->UsableByMissions), (Ids{"half", "three", "two"}));
  // Each mission is compared with all 4 held pieces, not with what the others leave: two and three
  // both pass although together they need 5. The mission half has its wood but only 1 of 2 stones,
  // so it stays out.
  EXPECT_EQ(Sorted(wood->UsableByCompletableMissions), (Ids{"three", "two"}));
  const auto stone = manager->GetItemMissionInfo("stone_1");
  ASSERT_NE(stone, nullptr);
  EXPECT_TRUE(stone->UsableByCompletableMissions.empty());
  EXPECT_EQ(manager->GetItemMissionInfo("egg_1"), nullptr);
  EXPECT_EQ(manager->GetAllItemMissionInfos().size(), 2u);
}

TEST_F(ItemMissionInfos, TheMergeEventsItemsAndTheCache) {
  EventDouble events;
  Hook<IMergeEventsService>::Set(&events);
  auto manager = Make();
  const auto egg = manager->GetItemMissionInfo("egg_1");
  ASSERT_NE(egg, nullptr);
  EXPECT_TRUE(egg->UsableByMergeEventObjective);
  EXPECT_FALSE(egg->CompletesMergeEventObjective);
  // The 1 comes from the event's own count; the held map is empty in this test and would give 0.
  EXPECT_EQ(egg->TotalAvailable, 1);
  EXPECT_EQ(egg->TotalRequired, 3);
  EXPECT_EQ(egg->ItemConfig, nullptr);

  manager->GetAllItemMissionInfos();
  manager->GetItemMissionInfo("egg_1");
  // Three questions so far and one build: the later ones are answered from the cache until it is
  // marked expired.
  EXPECT_EQ(manager->Rebuilds(), 1);
  manager->MarkCacheExpired();
  manager->GetItemMissionInfo("egg_1");
  EXPECT_EQ(manager->Rebuilds(), 2);
}

TEST_F(ItemMissionInfos, TheCompletedSetComesFromTheGraphOnce) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  GraphBuilder::Link(entry, build.ChainNode(graph, "a", {"a1", "a2", "a3"}));
  // a3 is in progress, so a1 and a2 before it must be completed. The saved id lost isn't in the
  // graph and is dropped, which leaves two ids.
  record.missionProgressDataList = {MissionProgressData("a3")};
  record.completedMissionIds = {"lost"};
  MissionsDataProvider data(graph, record, nullptr, nullptr);
  // begin and end come from two separate calls, which form a range only if both calls return the
  // same container.
  EXPECT_EQ(Ids(data.GetCompletedMissionIds().begin(), data.GetCompletedMissionIds().end()).size(), 2u);
  EXPECT_TRUE(data.GetCompletedMissionIds().contains("a1"));
  EXPECT_TRUE(data.GetCompletedMissionIds().contains("a2"));
  EXPECT_FALSE(data.GetCompletedMissionIds().contains("lost"));
  data.AddCompletedMission("a3");
  EXPECT_TRUE(data.GetCompletedMissionIds().contains("a3"));
  // With the last two constructor arguments null the level reads 1.
  EXPECT_EQ(data.GetPlayerLevel(), 1);
}

}  // namespace
}  // namespace hollin
