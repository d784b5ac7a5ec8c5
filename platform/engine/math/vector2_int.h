/*
 * Keeps two ints with exact, component-wise arithmetic and turns into the float Vector2 wherever
 * one is expected. Equality and hash both read the exact ints, so equal vectors hash alike. Nearly
 * everything is inline; lengths and division are defined in the source file.
 */
#pragma once
// A 2D vector of ints (grid slots); usable as a hash-map key.

#include <cstddef>
#include <functional>

#include "platform/engine/math/vector2.h"

namespace platform {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // A float holds 24 bits of precision, so larger ints may be rounded: 16777217 becomes 16777216.
  constexpr operator Vector2() const {  // converts implicitly, as in the engine
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Stays in int, so lengths can be compared without a root: (3, 4) gives 25. The sum must fit an
  // int, which holds for components up to 32767 in size.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const;

  static float Distance(Vector2Int a, Vector2Int b);
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }

  Vector2Int& operator+=(Vector2Int o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2Int& operator-=(Vector2Int o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vector2Int operator-(Vector2Int v) {
  return {-v.x, -v.y};
}
constexpr Vector2Int operator*(Vector2Int v, int s) {
  return {v.x * s, v.y * s};
}
constexpr Vector2Int operator*(int s, Vector2Int v) {
  return {v.x * s, v.y * s};
}
// Same result as Scale, not a dot product: (2, 3) * (4, 5) is (8, 15).
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
  return {a.x * b.x, a.y * b.y};
}
// Truncates towards zero; throws std::domain_error on a zero divisor.
Vector2Int operator/(Vector2Int v, int divisor);
constexpr bool operator==(Vector2Int a, Vector2Int b) {
  return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(Vector2Int a, Vector2Int b) {
  return !(a == b);
}

}  // namespace platform

template <>
struct std::hash<platform::Vector2Int> {
  std::size_t operator()(const platform::Vector2Int& v) const noexcept {
    std::size_t h = std::hash<int>{}(v.x);
    // Shifting and adding before the xor makes the order of components count. A plain xor would
    // give (1, 2) and (2, 1) the same hash, and zero for each (n, n).
    return h ^ (std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};
