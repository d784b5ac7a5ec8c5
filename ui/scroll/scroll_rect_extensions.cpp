/*
 * Computes where a scroll view must stand to centre a child. The child's and the content's boxes
 * are brought into the viewport's local space, the distance between centres is divided by the
 * scrollable length, and the result is taken off the current position.
 */
#include "ui/scroll/scroll_rect_extensions.h"

#include <array>
#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/transform.h"

namespace hollin {

namespace {

// Sizes closer than this are the same: layouts round to fractions of a pixel.
constexpr float SAME_SIZE = 1e-3f;

float On(platform::Vector3 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

float On(platform::Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

platform::Bounds ScrollRectExtensions::TransformBoundsTo(const platform::ui::RectTransform* source,
                                                         const platform::Transform& target) {
  if (!source) return platform::Bounds(platform::Vector3::zero(), platform::Vector3::zero());
  std::array<platform::Vector3, 4> corners;
  source->GetWorldCorners(corners);
  // Seeded with a real corner, because a box begun at the origin would always include the origin.
  platform::Bounds bounds(target.InverseTransformPoint(corners[0]), platform::Vector3::zero());
  for (const platform::Vector3& corner : corners) bounds.Encapsulate(target.InverseTransformPoint(corner));
  return bounds;
}

float ScrollRectExtensions::NormalizeScrollDistance(const platform::ui::ScrollRect& scrollRect, int axis,
                                                    float distance) {
  const platform::ui::RectTransform& viewport = scrollRect.viewRect();
  const platform::Bounds content = TransformBoundsTo(scrollRect.content.get(), viewport);
  const float scrollable = On(content.size(), axis) - On(viewport.rect().size(), axis);
  // Guards the division. Content smaller than the viewport passes this test and divides by a
  // negative length.
  if (std::fabs(scrollable) < SAME_SIZE) return 0;
  return distance / scrollable;
}

float ScrollRectExtensions::ScrollToCenterNormalizedPosition(const platform::ui::ScrollRect& scrollRect,
                                                             const platform::ui::RectTransform& target,
                                                             int axis) {
  const platform::ui::RectTransform& viewport = scrollRect.viewRect();
  const float distance =
      On(viewport.rect().center(), axis) - On(TransformBoundsTo(&target, viewport).center, axis);
  // Example on the vertical axis: content 3000 and viewport 1000 leave 2000 to scroll. A target
  // centred 400 below the viewport's centre gives distance 400, a share of 0.2, so position 1
  // becomes 0.8. The clamp stops a child near an edge from asking for a position beyond the
  // content.
  return platform::Mathf::Clamp01(On(scrollRect.normalizedPosition(), axis) -
                                  NormalizeScrollDistance(scrollRect, axis, distance));
}

}  // namespace hollin
