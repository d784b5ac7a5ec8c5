#pragma once
// An axis-aligned rectangle of grid cells from (x, y) with width and height. Contains includes the
// min edges and excludes the max edges: a 2×2 rect at (0, 0) holds cells 0..1 on each axis.

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector2_int.h"

namespace platform {

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr RectInt() = default;
  constexpr RectInt(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
  constexpr RectInt(Vector2Int position, Vector2Int size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  // A negative width or height still spans from the smaller to the larger edge.
  constexpr int xMin() const { return width < 0 ? x + width : x; }
  constexpr int yMin() const { return height < 0 ? y + height : y; }
  constexpr int xMax() const { return width < 0 ? x : x + width; }
  constexpr int yMax() const { return height < 0 ? y : y + height; }

  constexpr Vector2Int position() const { return {x, y}; }
  constexpr Vector2Int size() const { return {width, height}; }
  constexpr Vector2Int min() const { return {xMin(), yMin()}; }
  constexpr Vector2Int max() const { return {xMax(), yMax()}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  constexpr bool Contains(Vector2Int p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  constexpr bool Overlaps(const RectInt& other) const {
    return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
  }
};

constexpr bool operator==(const RectInt& a, const RectInt& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const RectInt& a, const RectInt& b) {
  return !(a == b);
}

}  // namespace platform
