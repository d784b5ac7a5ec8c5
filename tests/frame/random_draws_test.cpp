/*
 * Checks random draws by running a second generator with the same seed beside the helper, or,
 * where the clock gives the seed, by testing only what holds for any seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "frame/utils/collection_extension.h"
#include "frame/utils/random_extensions.h"
#include "platform/engine/random.h"

namespace hollin {
namespace {

using platform::Rng;

TEST(RandomDrawsTest, RangeAndRange01StayInBoundsAndFollowTheSource) {
  Rng rng(11);
  Rng twin(11);
  for (int i = 0; i < 200; ++i) {
    int value = RandomExtensions::Range(rng, -3, 4);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 4);
    // The twin makes the same draws in the same order, so a helper that took one draw too many
    // would put the two out of step for the following rounds.
    EXPECT_EQ(value, twin.Next(-3, 4));
    float unit = RandomExtensions::Range01(rng);
    EXPECT_EQ(unit, static_cast<float>(twin.Next() / 2147483647.0));
    EXPECT_GE(unit, 0.0f);
    // The bound includes 1, because a quotient just below 1 can round up to 1.0f.
    EXPECT_LE(unit, 1.0f);
  }
}

TEST(RandomDrawsTest, RandomElementIsSeededOrRefusesAnEmptySequence) {
  std::vector<int> values = {10, 20, 30, 40, 50};
  for (int seed : {0, 1, 99}) {
    Rng rng(seed);
    EXPECT_EQ(CollectionExtension::Random(values, seed), values[rng.Next(0, 5)]) << seed;
  }
  int clockSeeded = CollectionExtension::Random(values);
  EXPECT_NE(std::find(values.begin(), values.end(), clockSeeded), values.end());
  EXPECT_THROW(CollectionExtension::Random(std::vector<int>{}), std::invalid_argument);
}

TEST(RandomDrawsTest, ClockSeededShuffleIsAPermutation) {
  std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled;
  for (int value : CollectionExtension::Shuffle(values)) shuffled.push_back(value);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, values);
}

}  // namespace
}  // namespace hollin
