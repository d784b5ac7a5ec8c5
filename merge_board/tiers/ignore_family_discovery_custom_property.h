#pragma once
// Marks item configs whose items never count as discovered.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IgnoreFamilyDiscoveryCustomProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(IgnoreFamilyDiscoveryCustomProperty)
};

}  // namespace hollin
