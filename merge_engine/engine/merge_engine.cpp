/*
 * Stores its four collaborators as pointers, so engines given the same EnergyManager share one
 * balance, while each engine holds its own sub-modules. The default sequence and cooldown are
 * bound under separate ids during construction.
 */
#include "merge_engine/engine/merge_engine.h"

#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/sequences/item_sequence.h"

namespace hollin {

MergeEngine::MergeEngine(Inventory& inventory, IMergeItemFactory& itemFactory, IItemQueue& itemQueue,
                         EnergyManager& energyManager, std::string gridName)
    : inventory_(&inventory),
      itemFactory_(&itemFactory),
      itemQueue_(&itemQueue),
      energyManager_(&energyManager),
      gridName_(std::move(gridName)) {
  subModules_.BindSubModule<ItemSequence>(DEFAULT_SEQUENCE_SUB_MODULE_ID);
  subModules_.BindSubModule<ActionCooldown>(DEFAULT_COOLDOWN_SUB_MODULE_ID);
}

}  // namespace hollin
