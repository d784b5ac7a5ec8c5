#pragma once
// Marker: the item's time lock starts unlocking by itself as soon as the item has it.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class AutoStartUnlockingItemProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(AutoStartUnlockingItemProperty)
};

}  // namespace hollin
