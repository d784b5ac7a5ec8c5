#pragma once
// An item that is used up charge by charge (boosters); equal items stack their charges.

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ItemWithChargesComponent : public AMergeItemComponent<ItemWithChargesComponent> {
 public:
  int chargesLeft = 0;

  int ChargesLeft() const { return chargesLeft; }

  PLATFORM_RECORD(ItemWithChargesComponent, chargesLeft)
};

}  // namespace hollin
