/*
 * Applies the alpha and fades of FadingScalingComponent to a canvas group; without a group,
 * setting does nothing and a fade is an empty tween.
 */
#include "merge_board/slot_views/markers/fading_marker_component.h"

#include "platform/canvas/canvas_group.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

void FadingMarkerComponent::SetAlpha(float alpha) {
  if (platform::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

platform::tween::Tween FadingMarkerComponent::FadeAlpha(float alpha, float seconds) {
  platform::ui::CanvasGroup* group = canvasGroup.get();
  return group == nullptr ? platform::tween::Tween() : platform::tween::DOFade(*group, alpha, seconds);
}

}  // namespace hollin
