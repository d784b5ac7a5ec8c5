#pragma once
// Helpers the rule modules share.

#include <string>

#include "merge_engine/board/inventory.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class MergeEngine;

class ModuleUtilities {
 public:
  // Puts a new item of the config's TransformsIntoItemProperty template into the item's slot, or
  // clears the slot without one. Nothing for a missing item or one on no slot.
  static void DespawnAndTransformInto(const MergeItemPtr& item, MergeEngine& engine);

  // Creates the item into the slot when it is still available, else into the item queue, so an item
  // whose slot was taken between Process and Apply (or that had none) is never lost.
  static void PlaceOrQueue(MergeEngine& engine, const std::string& templateId, bool locked,
                           const InventorySlotPtr& slot);

  // Grid distance: squared Euclidean distance between (column, row) positions.
  static int GridDistance(const Inventory& inventory, const InventorySlot& a, const InventorySlot& b);
  // The available slot nearest to `origin` (ties: the first in board order), or null.
  static InventorySlotPtr NearestAvailableSlot(const Inventory& inventory, const InventorySlot& origin);

  // The time provider's time.
  static int64_t NowUnixSeconds();
  static int64_t NowUnixMilliseconds();
};

}  // namespace hollin
