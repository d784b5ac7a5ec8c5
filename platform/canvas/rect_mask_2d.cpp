/*
 * Turns the mask's rectangle into an axis-aligned box in world space, which is larger than the
 * rectangle itself when that is turned at an angle.
 */
#include "platform/canvas/rect_mask_2d.h"

#include <algorithm>
#include <array>

#include "platform/canvas/rect_transform.h"

namespace platform::ui {

RectMask2D::RectMask2D() = default;

RectMask2D::~RectMask2D() = default;

Rect RectMask2D::worldRect() const {
  std::array<Vector3, 4> corners;
  RectOf(*this).GetWorldCorners(corners);
  // Starts from a real corner, since starting from zero would stretch the box to the world origin.
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const auto& corner : corners) {
    xMin = std::min(xMin, corner.x);
    xMax = std::max(xMax, corner.x);
    yMin = std::min(yMin, corner.y);
    yMax = std::max(yMax, corner.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace platform::ui
