/*
 * Keeps three ints with exact component-wise arithmetic and converts silently to Vector3 when
 * float maths is wanted; nothing here converts back, so rounding is left to the caller. Equality
 * and std::hash read the same three ints, which a hash map depends on. Lengths and division are
 * defined in the source file.
 */
#pragma once
// A 3D vector of ints; usable as a hash-map key.

#include <cstddef>
#include <functional>

#include "platform/engine/math/vector3.h"

namespace platform {

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  // z may be left out, so {1, 2} means (1, 2, 0).
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  // Lets mixed sums compile: an int vector plus a Vector3 is worked out in floats. Ints above 2^24
  // in size may be rounded.
  constexpr operator Vector3() const {  // converts implicitly, as in the engine
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  // (1, 2, 2) gives 9. The sum must fit an int, which holds for components up to 26754 in size.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const;

  static float Distance(Vector3Int a, Vector3Int b);
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Chosen per component, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3,
  // 0). Together with Max it yields the corners of the box around both points.
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }

  Vector3Int& operator+=(Vector3Int o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3Int& operator-=(Vector3Int o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(Vector3Int v) {
  return {-v.x, -v.y, -v.z};
}
constexpr Vector3Int operator*(Vector3Int v, int s) {
  return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3Int operator*(int s, Vector3Int v) {
  return {v.x * s, v.y * s, v.z * s};
}
// Component by component like Scale; the result is a vector, not a dot product.
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Truncates towards zero; throws std::domain_error on a zero divisor.
Vector3Int operator/(Vector3Int v, int divisor);
constexpr bool operator==(Vector3Int a, Vector3Int b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(Vector3Int a, Vector3Int b) {
  return !(a == b);
}

}  // namespace platform

template <>
struct std::hash<platform::Vector3Int> {
  std::size_t operator()(const platform::Vector3Int& v) const noexcept {
    std::size_t h = std::hash<int>{}(v.x);
    // The right side uses h from before this line, so y is mixed with the hash of x and the order
    // of components counts.
    h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    // Same step again, now over the hash of x and y together.
    h ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};
