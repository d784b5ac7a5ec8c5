/*
 * Runs one table of comparison codes through the int32_t, int64_t and double forms of Compare, so
 * that the three number types must agree on below, equal and above.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/utils/number_comparer.h"

namespace hollin {
namespace {

TEST(NumberComparerTableTest, EveryComparisonInEveryNumberForm) {
  struct Case {
    int32_t type;
    bool below, equal, above;  // source 1, 2, 3 against target 2
  };
  const Case cases[] = {
      {0, false, true, false}, {1, false, true, true},   {2, false, false, true},  {3, true, true, false},
      {4, true, false, false}, {5, false, false, false}, {17, false, true, false},  // unknown: equality
  };
  for (const auto& c : cases) {
    auto type = static_cast<NumberComparisonType>(c.type);
    const bool expected[] = {c.below, c.equal, c.above};
    for (int source = 1; source <= 3; ++source) {
      bool want = expected[source - 1];
      EXPECT_EQ(NumberComparer::Compare(int32_t{source}, int32_t{2}, type), want) << c.type << " " << source;
      // The shift leaves the low 32 bits zero, so a comparison narrowed to 32 bits would see 0
      // against 0 and find every pair equal.
      EXPECT_EQ(NumberComparer::Compare(int64_t{source} << 40, int64_t{2} << 40, type), want) << c.type;
      EXPECT_EQ(NumberComparer::Compare(source * 0.5, 1.0, type), want) << c.type;
    }
  }
}

}  // namespace
}  // namespace hollin
