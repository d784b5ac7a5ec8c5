#include <gtest/gtest.h>

#include <cstdint>

#include "frame/utils/random_utils.h"

namespace hollin {
namespace {

// The hash worked out in 64-bit arithmetic and masked back to 32 bits after every step, so the check
// does not share the wrapping behaviour of the code under test.
uint32_t MaskedHash(uint32_t input) {
  const uint64_t mask = 0xFFFFFFFFull;
  uint64_t x = input ^ 0xA3C59AC3ull;
  x = (x * 0x9E3779B9ull) & mask;
  x ^= x >> 16;
  x = (x * 0x9E3779B9ull) & mask;
  x ^= x >> 16;
  x = (x * 0x9E3779B9ull) & mask;
  return static_cast<uint32_t>(x);
}

TEST(RandomHashTest, MatchesFixedVectors) {
  struct Case {
    uint32_t input;
    uint32_t hash;
  };
  const Case cases[] = {
      {0x00000000u, 0x67B2772Fu}, {0x00000001u, 0x08FCAAB9u}, {0x00000002u, 0x55626429u},
      {0x0000002Au, 0x9D11AA54u}, {0xA3C59AC3u, 0x00000000u}, {0x7FFFFFFFu, 0xC2DF487Eu},
      {0xFFFFFFFFu, 0xC846935Bu}, {123456789u, 0x5E6354F3u},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RandomUtils::Hash(c.input), c.hash) << c.input;
    EXPECT_EQ(MaskedHash(c.input), c.hash) << c.input;
  }
}

TEST(RandomHashTest, AgreesWithMaskedArithmeticAcrossTheRange) {
  for (uint64_t x = 0; x <= 0xFFFFFFFFull; x += 0x00010003ull) {
    ASSERT_EQ(RandomUtils::Hash(static_cast<uint32_t>(x)), MaskedHash(static_cast<uint32_t>(x))) << x;
  }
}

TEST(RandomHashTest, NormalizedIsTheHashOverTheLargestValueRoundedToFloat) {
  const uint32_t inputs[] = {0u, 1u, 42u, 0xA3C59AC3u, 0xFFFFFFFFu};
  for (uint32_t input : inputs) {
    float expected = static_cast<float>(static_cast<double>(MaskedHash(input)) / 4294967295.0);
    EXPECT_EQ(RandomUtils::Normalized(input), expected);
    EXPECT_GE(RandomUtils::Normalized(input), 0.0f);
    EXPECT_LE(RandomUtils::Normalized(input), 1.0f);
  }
  EXPECT_EQ(RandomUtils::Normalized(0xA3C59AC3u), 0.0f);
  EXPECT_FLOAT_EQ(RandomUtils::Normalized(0u), 0.40506692f);
}

}  // namespace
}  // namespace hollin
