#pragma once
// The saved form of an item queue, head first: {"items": [<item>, ...]} with positions -1, plus
// "unknownItems": [<item>, ...] when the queue holds items kept out of play.

#include "merge_engine/serialization/serializable_merge_item.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct SerializableItemQueue {
  SerializableMergeItems items;

  // Items of templates the content does not know (UNKNOWN_ITEMS_KEY); empty for older records.
  SerializableMergeItems UnknownItems() const { return ReadUnknownItems(extras); }
  void SetUnknownItems(const SerializableMergeItems& items) { WriteUnknownItems(extras, items); }

  platform::json::Extras extras;
  PLATFORM_RECORD(SerializableItemQueue, items, extras)
};

}  // namespace hollin
