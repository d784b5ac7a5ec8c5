#pragma once
// The picture of a slot outside the playable board. One slot view always shows the same picture during
// a run: the pick is seeded with the view's engine instance id.

#include <vector>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class ISlotView;

class InactiveSlotComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotInactiveSlotComponent";

  platform::Ptr<platform::ui::Image> image;
  std::vector<platform::SpriteReference> inactiveSlotSprites;

  void Init(ISlotView& slotView);

  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
