#pragma once
// Marker: the item is a consumable (tapping it grants its value).

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ConsumableComponent : public AMergeItemComponent<ConsumableComponent> {
 public:
  PLATFORM_RECORD(ConsumableComponent)
};

}  // namespace hollin
