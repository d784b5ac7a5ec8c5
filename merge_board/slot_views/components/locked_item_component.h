#pragma once
// The padlock over a locked item, on boards that show the locked overlay; its look is the template's.

#include "merge_board/slot_views/a_slot_view_component.h"

namespace hollin {

class LockedItemComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotLockedItemComponent";
};

}  // namespace hollin
