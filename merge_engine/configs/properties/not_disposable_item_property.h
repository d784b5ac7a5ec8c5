#pragma once
// Marker: the item can be neither sold nor trashed.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class NotDisposableItemProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(NotDisposableItemProperty)
};

}  // namespace hollin
