/*
 * Converts colours between float and byte channels, between sRGB-encoded and linear values, and
 * from HTML hex text. Hex text becomes bytes first, then floats through Color32's implicit
 * conversion.
 */
#include "platform/engine/math/color.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/math/mathf.h"

namespace platform {
namespace {

float ToLinear(float c) {
  if (c <= 0.04045f) return c / 12.92f;
  return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
  if (c <= 0.0031308f) return c * 12.92f;
  return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Returns -1 for a non-hex character, which FromHtml tests as a negative value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping first keeps the result within 0..255, so the cast can't wrap: 0.5 gives 127.5, which
// rounds to the even 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color Color::linear() const {
  return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::gamma() const {
  return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::FromHtml(std::string_view html) {
  if (html.size() != 7 && html.size() != 9) return std::nullopt;
  if (html[0] != '#') return std::nullopt;
  // Alpha starts at 255 so the seven-character form comes out opaque.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  // Each pass reads one digit pair after the '#': in "#FF8000", i = 2 reads "80" and stores 128 in
  // bytes[1].
  for (std::size_t i = 0; i + 1 < html.size(); i += 2) {
    int high = HexDigit(html[i + 1]);
    int low = HexDigit(html[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

}  // namespace platform
