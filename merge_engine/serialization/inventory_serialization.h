#pragma once
// Boards and item queues to and from their saved records.
//
// Unpacking is forgiving of bad data, never of a missing record: an absent record throws
// std::invalid_argument (the caller decides what a missing board means). Within a record:
// - an unknown template id drops that item (the factory logs it);
// - a position outside the board, or one already taken, puts the item in the first free slot (and
//   drops it when none is left), with an error log;
// - a size below 0 or above MAX_INVENTORY_SIZE, or fewer than one column, is corrected with an error
//   log, so a usable board always comes back.

#include <memory>

#include "merge_engine/board/inventory.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/queue/item_queue.h"
#include "merge_engine/serialization/serializable_inventory.h"
#include "merge_engine/serialization/serializable_item_queue.h"

namespace hollin {

// No board has more slots; a record asking for more is cut to this.
inline constexpr int MAX_INVENTORY_SIZE = 4096;

class InventorySerialization {
 public:
  static SerializableInventory Pack(const Inventory& inventory);
  static std::unique_ptr<Inventory> Unpack(const SerializableInventory* record,
                                           IMergeItemFactory& itemFactory);
};

class ItemQueueSerialization {
 public:
  static SerializableItemQueue Pack(const ItemQueue& queue);
  static std::unique_ptr<ItemQueue> Unpack(const SerializableItemQueue* record,
                                           IMergeItemFactory& itemFactory);
};

}  // namespace hollin
