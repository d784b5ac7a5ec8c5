#pragma once
// A small world for the daily mission generator: item configs made in the test, a main board of items
// in board order, the engine whose sequences the generator reads, the generator config with its
// defaults, and a random source the test scripts draw by draw.

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/queue/item_queue.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/mission_generator_parameters.h"
#include "missions/daily/mission_random.h"
#include "missions/objectives/item_mission_objective.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {

// Each draw comes from the script; a draw outside the asked range, or one the script lacks, fails.
class ScriptedMissionRandom final : public IMissionRandom {
 public:
  int Range(int minInclusive, int maxExclusive) override {
    if (ranges.empty())
      throw std::logic_error("unscripted draw in [" + std::to_string(minInclusive) + ", " +
                             std::to_string(maxExclusive) + ")");
    const int value = ranges.front();
    ranges.pop_front();
    if (value < minInclusive || (value >= maxExclusive && maxExclusive > minInclusive))
      throw std::logic_error("scripted draw " + std::to_string(value) + " outside [" +
                             std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    return value;
  }
  float Range01() override {
    if (rolls.empty()) throw std::logic_error("unscripted roll");
    const float roll = rolls.front();
    rolls.pop_front();
    return roll;
  }

  std::deque<int> ranges;
  std::deque<float> rolls;
};

// Hands out the test's scripted source (shared by every generation) and scripted id numbers.
class ScriptedRandomFactory final : public IMissionRandomFactory {
 public:
  class Forward final : public IMissionRandom {
   public:
    explicit Forward(ScriptedMissionRandom& to) : to_(&to) {}
    int Range(int minInclusive, int maxExclusive) override { return to_->Range(minInclusive, maxExclusive); }
    float Range01() override { return to_->Range01(); }

   private:
    ScriptedMissionRandom* to_;
  };

  std::unique_ptr<IMissionRandom> NewRandom() override { return std::make_unique<Forward>(random); }
  uint32_t NewIdNumber() override {
    if (ids.empty()) return nextId++;
    const uint32_t id = ids.front();
    ids.pop_front();
    return id;
  }

  ScriptedMissionRandom random;
  std::deque<uint32_t> ids;
  uint32_t nextId = 1000;
};

struct DailyEnergyConfig final : IEnergyConfig {
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 60; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

class DailyGeneratorFixture : public GameServicesFixture {
 protected:
  // An item config; tiers from..to of a family with Family(family, to).
  std::shared_ptr<MergeItemConfig> Item(const std::string& id, const std::string& family, int tier,
                                        const std::string& sequence = "") {
    auto config = std::make_shared<MergeItemConfig>();
    config->id = id;
    config->family = family;
    config->tier = tier;
    config->sequenceDefinition = sequence;
    items.push_back(config);
    return config;
  }
  // family_0 .. family_<highest>.
  void Family(const std::string& family, int highest) {
    for (int tier = 0; tier <= highest; ++tier) Item(family + "_" + std::to_string(tier), family, tier);
  }
  std::shared_ptr<MergeItemConfig> Config(const std::string& id) const {
    for (const auto& config : items) {
      if (config->id == id) return config;
    }
    throw std::logic_error("no item config " + id);
  }

  // Places an item of the config on the board, with a tap generator's component when asked.
  MergeItemPtr Put(const std::string& id, bool tapGenerator = false, bool autoGenerator = false) {
    auto item = std::make_shared<MergeItem>(Config(id));
    if (tapGenerator) item->AddComponent<GeneratorComponent>();
    if (autoGenerator) item->AddComponent<AutoGeneratorComponent>();
    board.push_back(item);
    return item;
  }
  MergeItemPtr PutGenerator(const std::string& id) { return Put(id, true); }

  MissionGeneratorParameters Parameters() {
    std::vector<ItemConfigPtr> configs(items.begin(), items.end());
    return MissionGeneratorParameters(
        &config, nullptr, nullptr, std::move(configs), [this] { return board; }, &engine, false);
  }

  // An objective asking for `amount` of each template.
  ItemMissionObjective& Objective(const std::vector<std::pair<std::string, int>>& asks) {
    auto& objective = *objectives_.emplace_back(std::make_unique<ItemMissionObjective>());
    for (const auto& [id, amount] : asks) {
      objective.objectives.push_back(Config(id).get());
      objective.amounts.push_back(amount);
    }
    return objective;
  }
  std::vector<ItemMissionObjective*> Objectives() const {
    std::vector<ItemMissionObjective*> list;
    for (const auto& objective : objectives_) list.push_back(objective.get());
    return list;
  }

  DailyMissionGeneratorConfig config;
  std::vector<std::shared_ptr<MergeItemConfig>> items;
  std::vector<MergeItemPtr> board;
  ScriptedRandomFactory scripted;

  DailyEnergyConfig energyConfig;
  Inventory inventory{1, 1};
  MergeItemFactory factory;
  ItemQueue queue;
  EnergyManager energy{energyConfig, std::nullopt};
  MergeEngine engine{inventory, factory, queue, energy, "main"};

 private:
  std::vector<std::unique_ptr<ItemMissionObjective>> objectives_;
};

}  // namespace hollin::testing
