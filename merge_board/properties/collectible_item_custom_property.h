#pragma once
// Marker: the item gets the collectible highlight on the board while it is not blocked, locked or in a
// bubble.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class CollectibleItemCustomProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(CollectibleItemCustomProperty)
};

}  // namespace hollin
