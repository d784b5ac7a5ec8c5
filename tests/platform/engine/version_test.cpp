/*
 * Checks how version texts become Version values and how those compare. TryParse yields an
 * optional that stays empty for malformed text, and the ordering test dereferences it, so its
 * table may hold valid texts only.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/version.h"

namespace {

using platform::Version;

TEST(VersionText, ParsesTwoToFourParts) {
  struct Case {
    const char* text;
    std::optional<Version> want;
  } cases[] = {
      {"1.2", Version{1, 2}},       {"1.4.27", Version{1, 4, 27}}, {"1.2.3.4", Version{1, 2, 3, 4}},
      {" 10 . 0 ", Version{10, 0}}, {"1", std::nullopt},           {"1.2.3.4.5", std::nullopt},
      {"1..2", std::nullopt},       {"1.-2", std::nullopt},        {"1.2a", std::nullopt},
      {"", std::nullopt},           {"1.2.", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Version::TryParse(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(Version::TryParse("1.4.27")->build, 27);
  // An absent part is stored as -1, not 0, which is why 1.2 sorts before 1.2.0 and ToString can
  // leave the part out.
  EXPECT_EQ(Version::TryParse("1.4")->build, -1);
  EXPECT_EQ(Version::TryParse("1.4")->ToString(), "1.4");
  EXPECT_EQ(Version::TryParse("1.4.27.3")->ToString(), "1.4.27.3");
}

TEST(VersionText, OrdersPartByPartWithAbsentPartsFirst) {
  struct Case {
    const char* a;
    const char* b;
  } ascending[] = {
      {"1.2", "1.10"},  {"1.2", "1.2.0"},   {"1.2.0", "1.2.1"},
      {"1.2.9", "1.3"}, {"1.9.9.9", "2.0"}, {"1.2.3", "1.2.3.0"},
  };
  for (const auto& c : ascending) {
    Version a = *Version::TryParse(c.a);
    Version b = *Version::TryParse(c.b);
    EXPECT_LT(a, b) << c.a << " < " << c.b;
    EXPECT_GT(b, a) << c.b << " > " << c.a;
    EXPECT_NE(a, b);
  }
  // Parts are compared as numbers, so a leading zero makes no difference and 1.2 comes before
  // 1.10.
  EXPECT_EQ(*Version::TryParse("1.02"), *Version::TryParse("1.2"));
}

}  // namespace
