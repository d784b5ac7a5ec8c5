#pragma once
// A colour as four floats (r, g, b, a), nominally in [0, 1]. Equality is approximate, like vectors.

#include <optional>
#include <string_view>

#include "platform/engine/math/color32.h"

namespace platform {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr Color(Color32 c)  // converts implicitly, as in the engine: byte / 255
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() {
    return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  }  // a warm yellow, not (1, 1, 0)
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // sRGB-encoded to linear light (exact piecewise curve); alpha unchanged.
  Color linear() const;
  // Linear light to sRGB-encoded; alpha unchanged.
  Color gamma() const;

  static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
  // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits of either case; nullopt for anything else.
  static std::optional<Color> FromHtml(std::string_view html);
};

constexpr Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
  return c * s;
}
constexpr Color operator/(Color c, float s) {
  return {c.r / s, c.g / s, c.b / s, c.a / s};
}
constexpr bool operator==(Color x, Color y) {
  Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
constexpr bool operator!=(Color x, Color y) {
  return !(x == y);
}

}  // namespace platform
