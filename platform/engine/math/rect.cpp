/*
 * Moves a rectangle's minimum edges and tests it against points and other rectangles.
 */
#include "platform/engine/math/rect.h"

namespace platform {

void Rect::set_xMin(float value) {
  // xMax() depends on x, so read it first: x 2, width 6, new minimum 5 gives width 3.
  float oldMax = xMax();
  x = value;
  width = oldMax - x;
}

void Rect::set_yMin(float value) {
  float oldMax = yMax();
  y = value;
  height = oldMax - y;
}

bool Rect::Contains(Vector2 point) const {
  return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
  return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace platform
