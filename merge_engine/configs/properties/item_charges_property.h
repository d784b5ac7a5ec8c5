#pragma once
// The most charges one item of this config can hold when equal items stack their charges.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ItemChargesProperty : public ICustomItemProperty {
 public:
  int maxCharges = 0;

  PLATFORM_RECORD(ItemChargesProperty, maxCharges)
};

}  // namespace hollin
