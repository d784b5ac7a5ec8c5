// One daily mission generated on a full main board of 63 items: 10 generators (two tiers of each of 5
// producing families, every family with items up to tier 9) and 53 produced items, with 3 active item
// objectives. Beside it the floor: one read of the board and, for each of its items, one scan of the
// item configs for the item's template, the least any pricing of the board has to do.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/queue/item_queue.h"
#include "missions/citizens/citizen_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/mission_generator.h"
#include "missions/objectives/item_mission_objective.h"

namespace {

using namespace hollin;

constexpr int BOARD_SIZE = 63;
constexpr const char* FAMILIES[] = {"berry", "leaf", "stone", "fish", "flour"};

struct EnergyRules final : IEnergyConfig {
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 60; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

// Builds and owns the whole world the generator reads: item configs, board, citizens, rules and
// active objectives. It is made once, on the first Get, and both benchmarks use the same one. Many
// parts refer to each other by raw pointer, and the board callback captures this, so the object
// must not be copied or moved.
class FullBoard {
 public:
  static FullBoard& Get() {
    static FullBoard board;
    return board;
  }

  FullBoard() {
    for (const char* family : FAMILIES) {
      // Ten plain items per family plus the two generators below make 12 configs a family, 60 in
      // all.
      for (int tier = 0; tier <= 9; ++tier)
        Add(std::string(family) + "_" + std::to_string(tier), family, tier, "");
      const std::string f = family;
      Add("gen_" + f + "_0", "gen_" + f, 0, "(" + f + "_0:3," + f + "_1:1):1");
      Add("gen_" + f + "_1", "gen_" + f, 1, "(" + f + "_0:2," + f + "_1:2," + f + "_2:1):1");
      // Both generator tiers of each family go on the board first, taking 10 of the 63 cells.
      for (int tier = 0; tier < 2; ++tier) {
        auto item = std::make_shared<MergeItem>(Find("gen_" + f + "_" + std::to_string(tier)));
        item->AddComponent<GeneratorComponent>();
        board_.push_back(item);
      }
    }
    // Fills the remaining 53 cells, i running from 0 to 52. Family repeats every 5 and tier every
    // 4, so all 20 pairs appear before one returns: berry_0, leaf_1, stone_2, fish_3, flour_0.
    // Tiers stop at 3, so none of the items the objectives ask for (tiers 4 to 6) is already on
    // the board.
    for (int i = 0; static_cast<int>(board_.size()) < BOARD_SIZE; ++i)
      board_.push_back(
          std::make_shared<MergeItem>(Find(std::string(FAMILIES[i % 5]) + "_" + std::to_string(i % 4))));

    for (const char* id : {"citizen_baker", "citizen_fisher"}) {
      // Each citizen has its own allocation, so the pointer stored in the registry stays valid
      // when the vector grows.
      auto& citizen = *citizens_.emplace_back(std::make_unique<CitizenConfig>());
      citizen.id = id;
      registry_.citizens.push_back(&citizen);
    }
    descriptions_.citizenDescriptions = {"daily_mission_desc_01"};
    for (const auto& [id, cost, weight] :
         {std::tuple{"daily_small", 32, 0.5f}, {"daily_medium", 64, 0.35f}, {"daily_large", 128, 0.15f}}) {
      auto& definition = *definitions_.emplace_back(std::make_unique<DailyMissionDefinitionConfig>());
      definition.id = id;
      definition.totalEnergyCost = cost;
      MissionDefinitionEntry entry;
      entry.config = &definition;
      entry.weight = weight;
      table_.missionDefinitionEntries.emplace().push_back(entry);
    }
    rules_.defaultMissionDefinitionTableConfig = &table_;

    for (const char* ask : {"berry_4", "leaf_5", "stone_6"}) {
      auto& objective = *objectives_.emplace_back(std::make_unique<ItemMissionObjective>());
      // The objective keeps a bare pointer; owned_ keeps the config alive. Items and amounts are
      // parallel lists, so both get one entry per pass.
      objective.objectives.push_back(Find(ask).get());
      objective.amounts.push_back(2);
      active_.push_back(&objective);
    }
    // The board is handed over as a callback that returns a copy of the item pointers, so the
    // generator sees the board as it is at the time of each call.
    MissionGeneratorParameters parameters(
        &rules_, &registry_, &descriptions_, configs_, [this] { return board_; }, &engine_, false);
    // An optional lets the generator be built here, after everything its parameters refer to has
    // been filled.
    generator_.emplace(std::move(parameters));
  }

  MissionGenerator& Generator() { return *generator_; }
  const std::vector<ItemMissionObjective*>& Objectives() const { return active_; }
  std::vector<MergeItemPtr> Board() const { return board_; }
  const std::vector<ItemConfigPtr>& Configs() const { return configs_; }

 private:
  // Stores the same config in two lists: owned_, which Find searches, and configs_, in the pointer
  // type the generator takes.
  void Add(const std::string& id, const std::string& family, int tier, const std::string& sequence) {
    auto config = std::make_shared<MergeItemConfig>();
    config->id = id;
    config->family = family;
    config->tier = tier;
    config->sequenceDefinition = sequence;
    owned_.push_back(config);
    configs_.push_back(config);
  }
  // Returns the first match, or null for an unknown id. Callers in the constructor use the result
  // unchecked, so an id must be added before it is looked up.
  std::shared_ptr<MergeItemConfig> Find(const std::string& id) const {
    for (const auto& config : owned_) {
      if (config->id == id) return config;
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<MergeItemConfig>> owned_;
  std::vector<ItemConfigPtr> configs_;
  std::vector<MergeItemPtr> board_;
  std::vector<std::unique_ptr<CitizenConfig>> citizens_;
  CitizenRegistryConfig registry_;
  CitizenMissionDescriptionsConfig descriptions_;
  std::vector<std::unique_ptr<DailyMissionDefinitionConfig>> definitions_;
  DailyMissionDefinitionTableConfig table_;
  DailyMissionGeneratorConfig rules_;
  std::vector<std::unique_ptr<ItemMissionObjective>> objectives_;
  std::vector<ItemMissionObjective*> active_;
  EnergyRules energyRules_;
  Inventory inventory_{1, 1};
  MergeItemFactory factory_;
  ItemQueue queue_;
  EnergyManager energy_{energyRules_, std::nullopt};
  // Members are constructed in declaration order, so the energy rules, inventory, factory, queue
  // and energy manager must stay above the engine that takes them, and the generator below it.
  MergeEngine engine_{inventory_, factory_, queue_, energy_, "main"};
  std::optional<MissionGenerator> generator_;
};

void BM_GenerateMissionFloor(benchmark::State& state) {
  FullBoard& world = FullBoard::Get();
  for (auto _ : state) {
    int found = 0;
    for (const MergeItemPtr& item : world.Board()) {
      for (const ItemConfigPtr& config : world.Configs()) {
        // Stopping at the first match makes the cost depend on config order: berry_0 is found at
        // the 1st config, gen_flour_1 only at the 60th.
        if (config->TemplateId() == item->TemplateId()) {
          ++found;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_GenerateMissionFloor)->Unit(benchmark::kMicrosecond);

void BM_GenerateMission(benchmark::State& state) {
  FullBoard& world = FullBoard::Get();
  std::size_t asked = 0;
  for (auto _ : state) {
    auto mission = world.Generator().GenerateMission(world.Objectives());
    // A call may yield no mission; it then adds nothing, yet still counts as an iteration in the
    // average.
    if (mission) asked += mission->missionObjective.ItemAmounts().size();
    benchmark::DoNotOptimize(mission);
  }
  // kAvgIterations divides the total by the iterations: 30 families over 10 runs show as 3.
  state.counters["families asked"] =
      benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateMission)->Unit(benchmark::kMicrosecond);

}  // namespace
