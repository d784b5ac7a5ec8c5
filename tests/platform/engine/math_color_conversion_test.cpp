/*
 * Checks how colours change form: between sRGB and linear light, between float channels and bytes,
 * and from HTML hex text. Conversions are run in both directions where the form allows it, so that
 * a colour survives the round trip. Named colours and clamped blending are covered at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/color32.h"
#include "tests/platform/engine/math_expect.h"

namespace platform {
namespace {

TEST(ColorConversion, LinearOfKnownSrgbValues) {
  struct Case {
    float srgb;
    float linear;
  };
  // Up to 0.04045 the sRGB curve is a straight line, 0.02 / 12.92 = 0.001548; above that it is a
  // power curve. The rows cover both pieces and the joint between them.
  const Case cases[] = {
      {0.0f, 0.0f},       {1.0f, 1.0f},       {0.5f, 0.2140411f},  {0.04045f, 0.0031308f},
      {0.02f, 0.001548f}, {0.8f, 0.6038273f}, {0.25f, 0.0508761f},
  };
  for (const Case& c : cases) {
    Color linear = Color(c.srgb, c.srgb, c.srgb, 0.3f).linear();
    EXPECT_NEAR(linear.r, c.linear, 1e-5f) << c.srgb;
    EXPECT_NEAR(linear.b, c.linear, 1e-5f) << c.srgb;
    EXPECT_FLOAT_EQ(linear.a, 0.3f);  // alpha is not a light value
    EXPECT_NEAR(linear.gamma().g, c.srgb, 1e-5f);
  }
}

TEST(ColorConversion, BytesRoundTripAndRoundHalfToEven) {
  EXPECT_EQ(Color32(Color(1, 0, 0.5f, 1)), Color32(255, 0, 128, 255));   // 127.5 goes to the even 128
  // 0.1 × 255 is 25.5, which goes to the even 26.
  EXPECT_EQ(Color32(Color(2.5f, -1, 0.1f, 0)), Color32(255, 0, 26, 0));  // clamped first
  EXPECT_EQ(Color32(Color(Color32(1, 127, 200, 254))), Color32(1, 127, 200, 254));
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
}

TEST(ColorConversion, FromHtmlParsesHexAndRejectsTheRest) {
  struct Case {
    std::string html;
    std::optional<Color32> color;
  };
  // Six digits give alpha 255; with eight, the last pair is the alpha, so 80 gives 128. The hash
  // is required and other lengths are refused.
  const Case cases[] = {
      {"#FF0000", Color32(255, 0, 0, 255)},
      {"#00ff0080", Color32(0, 255, 0, 128)},
      {"#aBcDeF", Color32(0xab, 0xcd, 0xef, 255)},
      {"#00000000", Color32(0, 0, 0, 0)},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"FF0000", std::nullopt},
      {"FF0000FF", std::nullopt},
      {"0FF0000", std::nullopt},  // right length, no hash
      {"00FF0000F", std::nullopt},
      {"#FF000", std::nullopt},
      {"#FF0000F", std::nullopt},
      {"#FF0000FFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#12 456", std::nullopt},
      {"#-12345", std::nullopt},
      {"red", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    std::optional<Color> parsed = Color::FromHtml(c.html);
    // Once both sides agree on having a value, testing parsed alone is enough to dereference both.
    ASSERT_EQ(parsed.has_value(), c.color.has_value());
    if (parsed) {
      EXPECT_EQ(Color32(*parsed), *c.color);
    }
  }
}

TEST(ColorConversion, NamedColoursAndLerp) {
  EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
  EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::clear().a, 0);
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  // t = 4 is clamped to 1 and gives the end colour.
  EXPECT_EQ(Color::Lerp(Color::red(), Color::blue(), 4), Color::blue());
}

}  // namespace
}  // namespace platform
