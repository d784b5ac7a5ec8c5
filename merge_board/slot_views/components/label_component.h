#pragma once
// A short text over the item (the charges left, a transformer's count).

#include <string>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class LabelComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotLabelComponent";

  platform::Ptr<platform::ui::Text> label;

  void SetText(const std::string& text);
};

}  // namespace hollin
