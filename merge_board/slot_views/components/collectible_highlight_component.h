#pragma once
// The sparkle of a collectible item; its look is the template's.

#include "merge_board/slot_views/a_slot_view_component.h"

namespace hollin {

class CollectibleHighlightComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCollectibleHighlightComponent";
};

}  // namespace hollin
