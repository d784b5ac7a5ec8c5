/*
 * Compares the integer hash with fixed values and its normalized form with the same division done
 * here, so any change to the hash shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/utils/random_utils.h"

namespace hollin {
namespace {

// Worked out once and written down: the city's variation is seeded from these exact values.
struct Vector {
  uint32_t input;
  uint32_t hash;
};
constexpr Vector FIXED_VECTORS[] = {
    {0x00000000u, 0x67B2772Fu}, {0x00000001u, 0x08FCAAB9u}, {0x00000002u, 0x55626429u},
    {0x0000002Au, 0x9D11AA54u}, {0xA3C59AC3u, 0x00000000u}, {0x7FFFFFFFu, 0xC2DF487Eu},
    {0xFFFFFFFFu, 0xC846935Bu}, {123456789u, 0x5E6354F3u},
};

TEST(RandomHashTest, MatchesFixedVectors) {
  for (const Vector& v : FIXED_VECTORS) EXPECT_EQ(RandomUtils::Hash(v.input), v.hash) << v.input;
}

TEST(RandomHashTest, NormalizedIsTheHashOverTheLargestValueRoundedToFloat) {
  for (const Vector& v : FIXED_VECTORS) {
    // The division is done in double, as float cannot hold 4294967295 exactly; only the quotient
    // is rounded to float.
    const float expected = static_cast<float>(static_cast<double>(v.hash) / 4294967295.0);
    EXPECT_EQ(RandomUtils::Normalized(v.input), expected) << v.input;
    EXPECT_GE(RandomUtils::Normalized(v.input), 0.0f);
    EXPECT_LE(RandomUtils::Normalized(v.input), 1.0f);
  }
  // This input hashes to 0 in the table, so it reaches the lower end of the range exactly.
  EXPECT_EQ(RandomUtils::Normalized(0xA3C59AC3u), 0.0f);
  EXPECT_FLOAT_EQ(RandomUtils::Normalized(0u), 0.40506692f);
}

}  // namespace
}  // namespace hollin
