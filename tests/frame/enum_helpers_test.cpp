/*
 * Checks that enum helpers work from the declared members, and throw for the last member's
 * successor or an undeclared value.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/utils/enum_extensions.h"
#include "frame/utils/enum_to_string_cache.h"

namespace hollin {
namespace {

// The gap after 1 matters: Dawn plus one is 2, which is no member, so Next cannot just add one.
PLATFORM_ENUM(DayPart, int, Dawn = 1, Noon = 5, Dusk)

TEST(EnumHelpersTest, NextIsTheNextDeclaredMember) {
  EXPECT_EQ(EnumExtensions::Next(DayPart::Dawn), DayPart::Noon);
  EXPECT_EQ(EnumExtensions::Next(DayPart::Noon), DayPart::Dusk);
  EXPECT_THROW(EnumExtensions::Next(DayPart::Dusk), std::out_of_range);
  EXPECT_THROW(EnumExtensions::Next(static_cast<DayPart>(2)), std::out_of_range);
}

TEST(EnumHelpersTest, StringCacheNamesEveryMember) {
  EnumToStringCache<DayPart> names;
  EXPECT_EQ(names[DayPart::Dawn], "Dawn");
  EXPECT_EQ(names[DayPart::Noon], "Noon");
  EXPECT_EQ(names[DayPart::Dusk], "Dusk");
  EXPECT_THROW(names[static_cast<DayPart>(2)], std::out_of_range);
}

}  // namespace
}  // namespace hollin
