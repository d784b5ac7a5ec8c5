/*
 * Shows progress by sliding a full-width filler sideways under a clipping track instead of
 * resizing it. SetProgress stores the value and places the filler; BindToParent places it again
 * from the stored value, because the offset depends on the filler's current width.
 */
#include "merge_board/slot_views/components/progress_bar_component.h"

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/components/slot_markers_config.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

platform::GameObject& BuildSlotProgressBarComponent(platform::Transform* parent) {
  namespace ui = platform::ui;
  const SlotMarkersConfig& values = SlotMarkersConfig::Current();
  auto& component = CreateComponentRoot<ProgressBarComponent>(parent);
  platform::GameObject& root = component.gameObject();
  // Along the slot's lower edge; the track clips the filler sliding in.
  platform::GameObject& track = SlotUiObject("Track", &root.transform(), {0.14f, 0.06f}, {0.86f, 0.16f});
  auto& trackImage = track.AddComponent<ui::Image>();
  trackImage.set_color(values.progressTrackColor);
  trackImage.raycastTarget = false;
  track.AddComponent<ui::RectMask2D>();

  // Stretched over the track with no inset, so an offset of one filler width moves it just out of
  // the mask.
  ui::Image& fill = AddImageLayer(track.transform(), "Filler", {});
  fill.set_color(values.progressFillColor);
  component.filler = &ui::RectOf(fill.gameObject());
  return root;
}

PLATFORM_PREFAB("SlotProgressBarComponent", &BuildSlotProgressBarComponent);

}  // namespace

void ProgressBarComponent::SetProgress(float progress) {
  // Stored unclamped; the range is enforced where the offset is worked out.
  progress_ = progress;
  ApplyProgress();
}

void ProgressBarComponent::BindToParent(ISlotView& slotView) {
  ASlotUiViewComponent::BindToParent(slotView);
  ApplyProgress();
}

void ProgressBarComponent::ApplyProgress() {
  platform::ui::RectTransform* rect = filler.get();
  if (rect == nullptr) return;
  const float width = rect->rect().width;
  // At width 100, progress 0.25 gives -75, so the right quarter of the filler stays visible at the
  // track's left end; 1 gives 0, and 1.5 is clamped to the same.
  rect->set_anchoredPosition({(platform::Mathf::Clamp01(progress_) - 1) * width, rect->anchoredPosition().y});
}

}  // namespace hollin
