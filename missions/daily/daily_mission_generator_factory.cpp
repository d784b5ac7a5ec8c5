/*
 * Gathers what a mission generator needs from the running services and hands it over in one
 * parameter object. The rules are required, and without them there is no generator. The item
 * service, the board service and the main grid are optional and leave an empty list or a null
 * engine. Item configs are collected once at creation, whereas board items are read through a
 * function whenever the generator asks.
 */
#include "missions/daily/daily_mission_generator_factory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "missions/citizens/citizen_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/mission_generator.h"

namespace hollin {

namespace {

// Passed on as a function, so it looks up the board service anew on each call and copes with the
// service being absent at that time.
std::vector<MergeItemPtr> UsableMainBoardItems() {
  std::vector<MergeItemPtr> items;
  InventoryService* boards = InventoryService::TryGet();
  if (boards == nullptr) return items;
  for (const InventorySlotPtr& slot : boards->MainInventoriesSlots()) {
    if (slot != nullptr && !slot->IsEmpty() && MergeItemExtensions::IsUsable(slot->Item()))
      items.push_back(slot->Item());
  }
  return items;
}

}  // namespace

std::unique_ptr<IMissionGenerator> CreateDailyMissionGenerator(
    std::shared_ptr<IMissionRandomFactory> random) {
  // Without a config service the result is null with no log entry; the error below is kept for a
  // service that runs but lacks the rules.
  if (ConfigService::TryGet() == nullptr) return nullptr;
  const DailyMissionGeneratorConfig* rules = ConfigService::LoadIfPresent<DailyMissionGeneratorConfig>();
  if (rules == nullptr) {
    Log::Error(
        "Daily missions: the configs hold no DailyMissionGeneratorConfig; no daily mission is generated");
    return nullptr;
  }
  std::vector<ItemConfigPtr> itemConfigs;
  if (MergeItemService* items = MergeItemService::TryGet()) {
    const auto& blocked = rules->FamilyBlockList();
    for (const MergeItemConfigPtr& config : items->AllConfigs()) {
      // Null configs are dropped here, so the generator's list holds none.
      if (config != nullptr && std::find(blocked.begin(), blocked.end(), config->Family()) == blocked.end())
        itemConfigs.push_back(config);
    }
  }
  // Borrowed from the main grid, and fixed at creation: a main grid that appears later does not
  // reach this generator.
  MergeEngine* engine = nullptr;
  if (InventoryService* boards = InventoryService::TryGet(); boards != nullptr && boards->GetMainMergeGrid())
    engine = &boards->GetMainMergeGrid()->GetMergeEngine();
  MissionGeneratorParameters parameters(rules, ConfigService::LoadIfPresent<CitizenRegistryConfig>(),
                                        ConfigService::LoadIfPresent<CitizenMissionDescriptionsConfig>(),
                                        std::move(itemConfigs), &UsableMainBoardItems, engine, false);
  return std::make_unique<MissionGenerator>(std::move(parameters), std::move(random));
}

}  // namespace hollin
