#pragma once
// Marker: the item never moves between a board and the extra inventory (event items carry it, so
// they cannot reach the main board through the stash).

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class NotTransferableItemProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(NotTransferableItemProperty)
};

}  // namespace hollin
