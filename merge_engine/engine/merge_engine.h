#pragma once
// One grid's engine: the board, where new items come from, the queue for items without a slot, the
// energy every grid shares, the shared sub-modules, and the rule chains that decide what a drag, a tap
// or the passing of time does.

#include <memory>
#include <string>

#include "merge_engine/board/inventory.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/modules/merge_module_collection.h"
#include "merge_engine/modules/move_module_collection.h"
#include "merge_engine/modules/trigger_module_collection.h"
#include "merge_engine/queue/item_queue.h"
#include "merge_engine/sequences/engine_sub_modules.h"
#include "platform/engine/random.h"

namespace hollin {

class MergeEngine {
 public:
  // Everything passed in must outlive the engine. The default sequence and cooldown sub-modules are
  // bound; the chains start empty (the grid factory fills them).
  MergeEngine(Inventory& inventory, IMergeItemFactory& itemFactory, IItemQueue& itemQueue,
              EnergyManager& energyManager, std::string gridName = {});
  MergeEngine(const MergeEngine&) = delete;
  MergeEngine& operator=(const MergeEngine&) = delete;

  Inventory& GetInventory() const { return *inventory_; }
  IMergeItemFactory& ItemFactory() const { return *itemFactory_; }
  IItemQueue& ItemQueue() const { return *itemQueue_; }
  EngineSubModules& SubModules() { return subModules_; }
  EnergyManager& GetEnergyManager() const { return *energyManager_; }
  const std::string& GridName() const { return gridName_; }

  MoveModuleCollection& MoveProcessorCollection() { return move_; }
  MergeModuleCollection& MergeProcessorCollection() { return merge_; }
  TriggerModuleCollection& TriggerProcessorCollection() { return trigger_; }
  TriggerModuleCollection& AutoProcessorCollection() { return auto_; }

  // The draws of the modules (chances, random slots); seed it for reproducible tests.
  platform::Rng& Random() { return random_; }
  void SeedRandom(int seed) { random_ = platform::Rng(seed); }

 private:
  Inventory* inventory_;
  IMergeItemFactory* itemFactory_;
  IItemQueue* itemQueue_;
  EnergyManager* energyManager_;
  std::string gridName_;
  EngineSubModules subModules_;
  MoveModuleCollection move_;
  MergeModuleCollection merge_;
  TriggerModuleCollection trigger_;
  TriggerModuleCollection auto_;
  platform::Rng random_;
};

}  // namespace hollin
