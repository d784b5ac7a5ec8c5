#pragma once
// The saved form of an item queue, head first: {"items": [<item>, ...]} with positions -1.

#include "merge_engine/serialization/serializable_merge_item.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct SerializableItemQueue {
  SerializableMergeItems items;

  platform::json::Extras extras;
  PLATFORM_RECORD(SerializableItemQueue, items, extras)
};

}  // namespace hollin
