#pragma once
// What the daily mission generator works from, given once by the mission service. The board's items
// are read anew at each use, so the generator always sees the current board.

#include <functional>
#include <utility>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class ICitizenMissionDescriptionsConfig;
class ICitizenRegistryConfig;
class IMissionGeneratorConfig;
class MergeEngine;

class MissionGeneratorParameters {
 public:
  using InventoryItemsReader = std::function<std::vector<MergeItemPtr>()>;

  // Everything pointed to must outlive the generator; the citizen configs may be null.
  MissionGeneratorParameters(const IMissionGeneratorConfig* generatorConfig,
                             const ICitizenRegistryConfig* citizensConfig,
                             const ICitizenMissionDescriptionsConfig* citizenDescriptionsConfig,
                             std::vector<ItemConfigPtr> itemConfigs, InventoryItemsReader inventoryItems,
                             MergeEngine* mergeEngine, bool logResults)
      : generatorConfig_(generatorConfig),
        citizensConfig_(citizensConfig),
        citizenDescriptionsConfig_(citizenDescriptionsConfig),
        itemConfigs_(std::move(itemConfigs)),
        inventoryItems_(std::move(inventoryItems)),
        mergeEngine_(mergeEngine),
        logResults_(logResults) {}

  const IMissionGeneratorConfig& GeneratorConfig() const { return *generatorConfig_; }
  const ICitizenRegistryConfig* CitizensConfig() const { return citizensConfig_; }
  const ICitizenMissionDescriptionsConfig* CitizenDescriptionsConfig() const {
    return citizenDescriptionsConfig_;
  }
  // Every item config outside the blocked families, in the item service's order.
  const std::vector<ItemConfigPtr>& ItemConfigs() const { return itemConfigs_; }
  // The usable items of the main boards' filled slots, now.
  std::vector<MergeItemPtr> InventoryItems() const {
    return inventoryItems_ ? inventoryItems_() : std::vector<MergeItemPtr>{};
  }
  // Null without a main board.
  MergeEngine* GetMergeEngine() const { return mergeEngine_; }
  bool LogResults() const { return logResults_; }

 private:
  const IMissionGeneratorConfig* generatorConfig_;
  const ICitizenRegistryConfig* citizensConfig_;
  const ICitizenMissionDescriptionsConfig* citizenDescriptionsConfig_;
  std::vector<ItemConfigPtr> itemConfigs_;
  InventoryItemsReader inventoryItems_;
  MergeEngine* mergeEngine_;
  bool logResults_;
};

}  // namespace hollin
