#pragma once
// Boards and item queues to and from their saved records.
//
// Unpacking is forgiving of bad data, never of a missing record: an absent record throws
// std::invalid_argument (the caller decides what a missing board means). Within a record:
// - an item whose template id no config knows is kept aside verbatim when the caller takes the
//   KeptAside (saves: nothing a player made is lost), else dropped with an error log (layouts);
// - a kept item of the record's "unknownItems" whose template is known again comes back: to its own
//   slot when free, else the first free slot, else KeptAside::withoutSlot (for the item queue);
// - a position outside the board, or one already taken, puts the item in the first free slot (and
//   drops it when none is left), with an error log;
// - a size below 0 or above MAX_INVENTORY_SIZE, or fewer than one column, is corrected with an error
//   log, so a usable board always comes back.

#include <memory>
#include <vector>

#include "merge_engine/board/inventory.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/queue/item_queue.h"
#include "merge_engine/serialization/serializable_inventory.h"
#include "merge_engine/serialization/serializable_item_queue.h"

namespace hollin {

// No board has more slots; a record asking for more is cut to this.
inline constexpr int MAX_INVENTORY_SIZE = 4096;

// What unpacking a saved record keeps out of play.
struct KeptAside {
  // The records of items whose template id no config knows, as saved; for the next pack's
  // SetUnknownItems.
  SerializableMergeItems unknownItems;
  // Kept items known again that found no free slot on the board, in record order.
  std::vector<MergeItemPtr> withoutSlot;
};

class InventorySerialization {
 public:
  // The slots' items; the caller adds the items it keeps aside (SetUnknownItems).
  static SerializableInventory Pack(const Inventory& inventory);
  static std::unique_ptr<Inventory> Unpack(const SerializableInventory* record,
                                           IMergeItemFactory& itemFactory, KeptAside* kept = nullptr);
};

class ItemQueueSerialization {
 public:
  static SerializableItemQueue Pack(const ItemQueue& queue);
  // Kept items known again join the queue behind its saved items.
  static std::unique_ptr<ItemQueue> Unpack(const SerializableItemQueue* record,
                                           IMergeItemFactory& itemFactory, KeptAside* kept = nullptr);
};

}  // namespace hollin
