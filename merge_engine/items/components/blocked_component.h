#pragma once
// Marker: the item is blocked by its neighbours.

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class BlockedComponent : public AMergeItemComponent<BlockedComponent> {
 public:
  PLATFORM_RECORD(BlockedComponent)
};

}  // namespace hollin
