#pragma once
// Marker: the item is locked (cannot be moved or used until revealed).

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class LockedComponent : public AMergeItemComponent<LockedComponent> {
 public:
  PLATFORM_RECORD(LockedComponent)
};

}  // namespace hollin
