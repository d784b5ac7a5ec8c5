// One daily mission built from its saved record, as each start and each rebuild after a points change
// does: the record turned into its config (three required items, a reward box of a 12-item sequence,
// the token rule, the speech bubble and card decoration) and the mission object made and measured. Beside
// it the floor: a copy of the record, the least any build reads.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "frame/time/i_time_provider.h"
#include "missions/daily/daily_mission_data.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/model/i_missions_data_provider.h"

namespace {

using namespace hollin;

class FixedTime final : public ITimeProvider {
 public:
  // Returns one instant, 21 September 2026 14:13:20 UTC, on each call, so time never moves between
  // builds.
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeSeconds(1'790'000'000);
  }
  bool IsTimeReliable() const override { return true; }
};

// A player with no completed missions and no inventory slots. The completed set is a member
// because its getter returns a reference, which must outlive the call.
class Player final : public IMissionsDataProvider {
 public:
  const std::unordered_set<std::string>& GetCompletedMissionIds() const override { return completed_; }
  int GetPlayerLevel() const override { return 5; }
  std::vector<InventorySlotPtr> GetInventorySlots() const override { return {}; }
  // Any id gets 1, below the 2 that the record asks of each required item.
  int GetUsableItemsAmount(const std::string&) const override { return 1; }

 private:
  std::unordered_set<std::string> completed_;
};

// Owns one saved record and all that the manager needs to build from it. Both benchmarks share the
// instance made on the first Get, so setup stays out of the timed loops. The table and the rules
// hold raw pointers to sibling members, so the object must stay where it was built.
class SavedMission {
 public:
  static SavedMission& Get() {
    static SavedMission saved;
    return saved;
  }

  SavedMission() {
    definition_.id = "daily_medium";
    // The entry points at the definition whose id the record names below; the two ids have to
    // match for the record to lead to its definition.
    table_.missionDefinitionEntries.emplace().emplace_back().config = &definition_;
    rules_.defaultMissionDefinitionTableConfig = &table_;
    GeneratedMissionData& record = data_.generatedMissionData.emplace_back();
    record.id = "daily_mission_daily_medium_12345";
    record.missionDefinitionId = "daily_medium";
    record.missionTitle = "daily_mission_title";
    record.citizenId = "citizen_baker";
    record.objectivesEnergyCost = 90;
    record.missionPhase = MissionPhase::Resources;
    for (const char* id : {"berry_4", "leaf_5", "stone_6"}) {
      auto item = std::make_shared<GeneratedMissionItemData>();
      item->id = id;
      // The family is the part before the underscore: "berry_4" gives "berry".
      item->family = std::string(id).substr(0, std::string(id).find('_'));
      record.missionObjective.AddItemAmount(item, 2);
    }
    auto box = std::make_shared<GeneratedMissionItemData>();
    box->id = "daily_box_12345";
    box->family = "DailyMissionRewardBox%berry%12345";
    // The counts 4 + 4 + 3 + 1 make up the 12 items of the box.
    box->sequenceDefinition = "(berry_0:4,berry_1:4,berry_2:3,berry_3:1):1";
    record.rewards.emplace_back().AddItemAmount(box, 1);
    // Created last, once the rules and the record are filled in.
    manager_ = std::make_unique<DailyMissionManager>(time_, rules_, data_, nullptr, player_);
  }

  DailyMissionManager& Manager() { return *manager_; }
  const GeneratedMissionData& Record() const { return data_.generatedMissionData.front(); }

 private:
  DailyMissionDefinitionConfig definition_;
  DailyMissionDefinitionTableConfig table_;
  DailyMissionGeneratorConfig rules_;
  DailyMissionData data_;
  FixedTime time_;
  Player player_;
  // Declared last so that it is destroyed first, before the configs, data, clock and player it was
  // given.
  std::unique_ptr<DailyMissionManager> manager_;
};

void BM_BuildDailyMissionFloor(benchmark::State& state) {
  const SavedMission& saved = SavedMission::Get();
  for (auto _ : state) {
    GeneratedMissionData copy = saved.Record();
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_BuildDailyMissionFloor)->Unit(benchmark::kMicrosecond);

void BM_BuildDailyMission(benchmark::State& state) {
  DailyMissionManager& manager = SavedMission::Get().Manager();
  for (auto _ : state) {
    // Dropping the mission objects of the previous pass makes CreateMissions build again from the
    // record, which stays in place.
    manager.ClearGeneratedMissionInstances();
    manager.CreateMissions(0);
    // The one saved record has to yield a mission, since front() on an empty list is undefined.
    // Reading the progress puts the measuring inside the timed work.
    benchmark::DoNotOptimize(manager.Missions().front()->Progress());
  }
}
BENCHMARK(BM_BuildDailyMission)->Unit(benchmark::kMicrosecond);

}  // namespace
