#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/engine/random.h"

namespace {

using platform::Random;
using platform::Rng;

// Pinned so that a change of algorithm, which would move every seeded layout, is noticed.
TEST(SeededRandom, FixedSeedsGiveFixedSequences) {
  Rng rng(12345);
  std::vector<int> next;
  for (int i = 0; i < 4; ++i) next.push_back(rng.Next());
  EXPECT_EQ(next, (std::vector<int>{1012767567, 1724468276, 1631617760, 134723377}));
  std::vector<int> ranged;
  for (int i = 0; i < 4; ++i) ranged.push_back(rng.Next(-5, 5));
  EXPECT_EQ(ranged, (std::vector<int>{-3, 1, 3, -4}));
  EXPECT_DOUBLE_EQ(rng.NextDouble(), 0.6795555627012182);

  Random::InitState(0);
  std::vector<int> shared;
  for (int i = 0; i < 4; ++i) shared.push_back(Random::Range(0, 100));
  EXPECT_EQ(shared, (std::vector<int>{20, 82, 68, 32}));
  EXPECT_FLOAT_EQ(Random::value(), 0.732996821f);
}

TEST(SeededRandom, SameSeedSameSequenceAndReseedingRestarts) {
  Rng a(-7);
  Rng b(-7);
  Rng c(-8);
  bool differs = false;
  for (int i = 0; i < 16; ++i) {
    int x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs = differs || x != c.Next();
  }
  EXPECT_TRUE(differs);

  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  std::vector<int> again;
  for (int i = 0; i < 8; ++i) again.push_back(Random::Range(0, 1000));
  EXPECT_EQ(first, again);
}

TEST(SeededRandom, ValuesStayInTheirRanges) {
  Rng rng(1);
  std::set<int> small;
  for (int i = 0; i < 2000; ++i) {
    int n = rng.Next();
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 2147483647);
    int r = rng.Next(-2, 3);
    EXPECT_GE(r, -2);
    EXPECT_LT(r, 3);
    small.insert(r);
    double d = rng.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  EXPECT_EQ(small.size(), 5u);  // every value of a small range comes up
  int wide = rng.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
  EXPECT_EQ(rng.Next(4, 4), 4);
  EXPECT_THROW(rng.Next(5, 4), std::invalid_argument);

  Random::InitState(3);
  for (int i = 0; i < 2000; ++i) {
    int r = Random::Range(10, 13);
    EXPECT_GE(r, 10);
    EXPECT_LT(r, 13);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    float v = Random::value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(SeededRandom, ClockSeededSourcesDiffer) {
  Rng a;
  Rng b;
  std::vector<int> x;
  std::vector<int> y;
  for (int i = 0; i < 4; ++i) {
    x.push_back(a.Next());
    y.push_back(b.Next());
  }
  EXPECT_NE(x, y);
}

}  // namespace

namespace {

// The subtractive generator's first outputs for two seeds, pinned so that an order saved as a seed (a
// piggy bank's items) reads the same on every build and platform. A seed above the generator's own
// constant exercises the wrapping start.
TEST(SubtractiveRandom, PinnedSeedsGiveTheReferenceSequences) {
  platform::SubtractiveRng zero(0);
  std::vector<int> next;
  for (int i = 0; i < 5; ++i) next.push_back(zero.Next());
  EXPECT_EQ(next, (std::vector<int>{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));

  platform::SubtractiveRng large(2147483646);
  std::vector<int> ranged;
  for (int i = 0; i < 6; ++i) ranged.push_back(large.Next(i, 6));
  EXPECT_EQ(ranged, (std::vector<int>{1, 3, 2, 4, 5, 5}));

  platform::SubtractiveRng empty(7);
  EXPECT_EQ(empty.Next(3, 3), 3);
  EXPECT_THROW(empty.Next(4, 3), std::invalid_argument);
}

}  // namespace
