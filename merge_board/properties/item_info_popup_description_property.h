#pragma once
// The item info screen shows this description in place of any other, also for items that would show
// none.

#include <string>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ItemInfoPopupDescriptionProperty : public ICustomItemProperty {
 public:
  // A localization key.
  std::string descLoca;

  PLATFORM_RECORD(ItemInfoPopupDescriptionProperty, descLoca)
};

}  // namespace hollin
