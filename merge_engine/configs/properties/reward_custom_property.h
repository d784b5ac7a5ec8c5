#pragma once
// Marker: a reward box. Such configs are no generators for the daily missions, and balance analysis skips
// them.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class RewardCustomProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(RewardCustomProperty)
};

}  // namespace hollin
