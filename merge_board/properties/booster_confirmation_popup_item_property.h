#pragma once
// Marker: the item's booster action, and the unmerge booster, ask the player to confirm first.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class BoosterConfirmationPopupItemProperty : public ICustomItemProperty {
 public:
  PLATFORM_RECORD(BoosterConfirmationPopupItemProperty)
};

}  // namespace hollin
