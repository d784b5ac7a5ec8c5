#pragma once
// The saved form of a board, and of the initial layouts in "data/initial_inventories/".
//
//   {"size": 99, "columns": 9, "items": [<item>, ...]}   (items: see serializable_merge_item.h)
//
// plus "unknownItems": [<item>, ...] when the board holds items kept out of play (their saved slot in
// "position").
//
// The form is versioned with the save document that holds it; members are only ever added, and
// unknown ones are kept.

#include "merge_engine/serialization/serializable_merge_item.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct SerializableInventory {
  int size = 0;
  int columns = 0;
  SerializableMergeItems items;

  // Items of templates the content does not know (UNKNOWN_ITEMS_KEY); empty for older records.
  SerializableMergeItems UnknownItems() const { return ReadUnknownItems(extras); }
  void SetUnknownItems(const SerializableMergeItems& items) { WriteUnknownItems(extras, items); }

  platform::json::Extras extras;
  PLATFORM_RECORD(SerializableInventory, size, columns, items, extras)
};

}  // namespace hollin
