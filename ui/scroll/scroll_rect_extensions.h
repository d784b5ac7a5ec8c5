#pragma once
// Normalised scroll positions that centre a child of a scroll view. Axis 0 is horizontal, 1 vertical.

#include "platform/engine/math/bounds.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace hollin {

struct ScrollRectExtensions {
  // The box around the source's four world corners in the target's local space; the empty box at the
  // origin without a source.
  static platform::Bounds TransformBoundsTo(const platform::ui::RectTransform* source,
                                            const platform::Transform& target);
  // A distance in the viewport's space as a change of the normalised position. Content exactly as large
  // as the viewport on the axis cannot scroll: 0.
  static float NormalizeScrollDistance(const platform::ui::ScrollRect& scrollRect, int axis, float distance);
  // The normalised position on the axis that puts the target's centre at the viewport's, within [0, 1].
  static float ScrollToCenterNormalizedPosition(const platform::ui::ScrollRect& scrollRect,
                                                const platform::ui::RectTransform& target, int axis);
  static float HorizontalScrollToCenterNormalizedPosition(const platform::ui::ScrollRect& scrollRect,
                                                          const platform::ui::RectTransform& target) {
    return ScrollToCenterNormalizedPosition(scrollRect, target, 0);
  }
  static float VerticalScrollToCenterNormalizedPosition(const platform::ui::ScrollRect& scrollRect,
                                                        const platform::ui::RectTransform& target) {
    return ScrollToCenterNormalizedPosition(scrollRect, target, 1);
  }
};

}  // namespace hollin
