#pragma once
// A colour as four bytes (r, g, b, a).

#include <cstdint>

namespace platform {

struct Color;

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  // Each channel clamped to [0, 1], scaled by 255 and rounded half to even.
  Color32(const Color& color);  // converts implicitly, as in the engine
};

constexpr bool operator==(Color32 a, Color32 b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(Color32 a, Color32 b) {
  return !(a == b);
}

}  // namespace platform
