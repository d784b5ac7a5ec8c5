#pragma once
// A bar over the slot's lower edge whose filler slides in from the left as the progress grows.

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class RectTransform;
}

namespace hollin {

class ProgressBarComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotProgressBarComponent";

  // Clipped by its track; as wide as the track.
  platform::Ptr<platform::ui::RectTransform> filler;

  // The filler's anchored x becomes (clamp01(progress) - 1) x its width; y stays.
  void SetProgress(float progress);
  // The modules set the progress before the bar is bound, while its width is still the pool's: it is
  // measured again under the slot.
  void BindToParent(ISlotView& slotView) override;

 private:
  void ApplyProgress();

  float progress_ = 0;
};

}  // namespace hollin
