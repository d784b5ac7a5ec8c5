/*
 * Converts live boards and queues to saved records and back, cloning components in both directions
 * so that record and live item do not share them. Unpacking a board fills its slots in four
 * passes, and their order decides who wins a contested slot: board items at their own positions,
 * returning kept items at theirs, then displaced board items and last displaced returning items in
 * the first free slots. A queue has no positions to contest, so its unpacking only appends.
 */
#include "merge_engine/serialization/inventory_serialization.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "frame/log/log.h"

namespace hollin {

namespace {

SerializableMergeItem PackItem(const MergeItem& item, int position) {
  SerializableMergeItem record;
  record.templateId = item.TemplateId();
  record.position = position;
  for (const auto& component : item.Components()) record.components.push_back(component->Clone());
  return record;
}

// The item of a record with its components. Null when its template is unknown: the record is then
// kept aside, or dropped with an error when nobody keeps it.
MergeItemPtr UnpackItem(const SerializableMergeItem& record, IMergeItemFactory& itemFactory,
                        KeptAside* kept) {
  ItemConfigPtr config = itemFactory.FindConfigForTemplate(record.templateId);
  if (!config) {
    if (kept != nullptr) {
      // Stored as the untouched record, not as an item, because without a config there is nothing
      // to build one from.
      kept->unknownItems.push_back(record);
    } else {
      Log::Error("Saved item '" + record.templateId + "' dropped: no config has that template id");
    }
    return nullptr;
  }
  MergeItemPtr item = itemFactory.Create(std::move(config));
  if (!item) return nullptr;
  for (const auto& component : record.components) {
    if (component) item->AddComponent(component->Clone());
  }
  return item;
}

InventorySlot* FreeSlotAt(const Inventory& inventory, int position) {
  // Both ends are checked before the index is used, as positions come from saved data. On a board
  // of 99 slots, 0 to 98 pass; -1 and 99 give null, the same answer as a taken slot.
  if (position < 0 || position >= inventory.Size()) return nullptr;
  InventorySlot* slot = inventory.Slots()[static_cast<std::size_t>(position)].get();
  return slot->IsEmpty() ? slot : nullptr;
}

}  // namespace

SerializableInventory InventorySerialization::Pack(const Inventory& inventory) {
  SerializableInventory record;
  record.size = inventory.Size();
  record.columns = inventory.Columns();
  for (const auto& slot : inventory.Slots()) {
    // Empty slots write nothing, so each record must carry its slot index to find its place again.
    if (const MergeItemPtr& item = slot->Item()) record.items.push_back(PackItem(*item, slot->Index()));
  }
  return record;
}

std::unique_ptr<Inventory> InventorySerialization::Unpack(const SerializableInventory* record,
                                                          IMergeItemFactory& itemFactory, KeptAside* kept) {
  if (record == nullptr) throw std::invalid_argument("Can't unpack a board: the record is absent");
  int size = record->size;
  if (size < 0 || size > MAX_INVENTORY_SIZE) {
    // For example, 5000 becomes 4096 and -3 becomes 0; positions beyond the corrected size then
    // count as outside the board.
    size = std::clamp(size, 0, MAX_INVENTORY_SIZE);
    Log::Error("Board record of size " + std::to_string(record->size) + " read as size " +
               std::to_string(size));
  }
  int columns = record->columns;
  if (columns < 1) {
    columns = 1;
    Log::Error("Board record with " + std::to_string(record->columns) + " columns read as 1 column");
  }
  auto inventory = std::make_unique<Inventory>(size, columns);
  // The pointers refer to elements of record->items, which is not modified during the call, so
  // they stay valid for the log messages below.
  std::vector<std::pair<const SerializableMergeItem*, MergeItemPtr>> misplaced;
  for (const auto& itemRecord : record->items) {
    MergeItemPtr item = UnpackItem(itemRecord, itemFactory, kept);
    if (!item) continue;
    // The earlier record wins a duplicate position: of two items at 14, the first is placed and
    // the second waits in misplaced.
    if (InventorySlot* slot = FreeSlotAt(*inventory, itemRecord.position)) {
      slot->SetItem(std::move(item));
    } else {
      misplaced.emplace_back(&itemRecord, std::move(item));
    }
  }
  // Items that were kept aside take their own slot after the board's items, and a free one after the
  // misplaced items: the board as it was played since comes first.
  const SerializableMergeItems keptRecords = record->UnknownItems();
  std::vector<MergeItemPtr> returning;
  for (const auto& itemRecord : keptRecords) {
    // A template that is still unknown puts its record back into kept, behind those found among
    // the board's items, so it is not lost by having been read.
    MergeItemPtr item = UnpackItem(itemRecord, itemFactory, kept);
    if (!item) continue;
    if (InventorySlot* slot = FreeSlotAt(*inventory, itemRecord.position)) {
      slot->SetItem(std::move(item));
    } else {
      returning.push_back(std::move(item));
    }
  }
  // Placed after every item that has its own slot, so none takes another's place.
  for (auto& [itemRecord, item] : misplaced) {
    // Asked again for each item, since the SetItem of the previous round filled the slot found
    // then.
    InventorySlotPtr slot = inventory->GetFirstAvailableSlot();
    const std::string where = "Saved item '" + itemRecord->templateId + "' at position " +
                              std::to_string(itemRecord->position) + " (outside the board or taken)";
    if (!slot) {
      Log::Error(where + " dropped: the board is full");
      continue;
    }
    Log::Error(where + " moved to position " + std::to_string(slot->Index()));
    slot->SetItem(std::move(item));
  }
  for (MergeItemPtr& item : returning) {
    if (InventorySlotPtr slot = inventory->GetFirstAvailableSlot()) {
      slot->SetItem(std::move(item));
    } else if (kept != nullptr) {
      kept->withoutSlot.push_back(std::move(item));
    } else {
      Log::Error("Saved item '" + item->TemplateId() + "' dropped: the board is full");
    }
  }
  return inventory;
}

SerializableItemQueue ItemQueueSerialization::Pack(const ItemQueue& queue) {
  SerializableItemQueue record;
  // The order of the list is the order of the queue, so no position is needed.
  for (const auto& item : queue.Queue()) record.items.push_back(PackItem(*item, -1));
  return record;
}

std::unique_ptr<ItemQueue> ItemQueueSerialization::Unpack(const SerializableItemQueue* record,
                                                          IMergeItemFactory& itemFactory, KeptAside* kept) {
  if (record == nullptr) throw std::invalid_argument("Can't unpack an item queue: the record is absent");
  std::deque<MergeItemPtr> items;
  // Held in a named local because the loop below takes its address.
  const SerializableMergeItems keptRecords = record->UnknownItems();
  for (const SerializableMergeItems* list : {&record->items, &keptRecords}) {
    for (const auto& itemRecord : *list) {
      if (MergeItemPtr item = UnpackItem(itemRecord, itemFactory, kept)) items.push_back(std::move(item));
    }
  }
  return std::make_unique<ItemQueue>(std::move(items));
}

}  // namespace hollin
