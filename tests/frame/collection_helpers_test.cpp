/*
 * Checks the collection helpers on small literal inputs: searching, building and merging
 * dictionaries, counting, and a weighted draw. Most cases aim at the edges, such as no match, a
 * repeated key or a weight of zero. The draw takes its generator as an argument, so a fixed number
 * replaces chance and each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/utils/collection_extension.h"

namespace hollin {
namespace {

struct Entry {
  std::string key;
  int value;
};

TEST(CollectionHelpersTest, FindFirstAndFindIndex) {
  std::vector<int> values = {5, 8, 9, 12};
  // Both 9 and 12 divide by 3; the earlier one wins.
  EXPECT_EQ(CollectionExtension::FindFirst(values, [](int v) { return v % 3 == 0; }), Some(9));
  EXPECT_TRUE(CollectionExtension::FindFirst(values, [](int v) { return v > 100; }).IsNone());
  EXPECT_EQ(CollectionExtension::FindIndex(values, [](int v) { return v == 12; }), 3);
  // No match falls back to the first index, not -1.
  EXPECT_EQ(CollectionExtension::FindIndex(values, [](int v) { return v > 100; }), 0);
}

TEST(CollectionHelpersTest, ToDictionaryKeepsFirstOrLastOfAKey) {
  std::vector<Entry> entries = {{"a", 1}, {"b", 2}, {"a", 3}};
  // The last argument decides who wins a repeated key: false keeps the 1 stored first for "a",
  // true lets the later 3 replace it.
  auto first = CollectionExtension::ToDictionary(
      entries, [](const Entry& e) { return e.key; }, false);
  auto last = CollectionExtension::ToDictionary(
      entries, [](const Entry& e) { return e.key; }, true);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first.at("a").value, 1);
  EXPECT_EQ(last.at("a").value, 3);
  EXPECT_EQ(last.at("b").value, 2);
}

TEST(CollectionHelpersTest, AddAllOverwritesOrRefusesAnExistingKey) {
  std::map<std::string, int> target = {{"a", 1}};
  std::map<std::string, int> other = {{"a", 10}, {"b", 20}};
  CollectionExtension::AddAll(target, other, true);
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 10}, {"b", 20}}));

  std::map<std::string, int> fresh = {{"b", 2}};
  EXPECT_THROW(CollectionExtension::AddAll(fresh, other, false), std::invalid_argument);
  // Copied in enumeration order up to the clash: "a" went in before "b" failed.
  EXPECT_EQ(fresh, (std::map<std::string, int>{{"a", 10}, {"b", 2}}));
}

TEST(CollectionHelpersTest, CountingDictionaries) {
  std::map<std::string, int> counts;
  EXPECT_EQ(CollectionExtension::AddCount(counts, "x"), 1);
  // Returns the new total rather than the amount added: 1 + 4 = 5.
  EXPECT_EQ(CollectionExtension::AddCount(counts, "x", 4), 5);
  auto byParity = CollectionExtension::CountBy(std::vector<int>{1, 2, 3, 5}, [](int v) { return v % 2; });
  EXPECT_EQ(byParity.at(1), 3);
  EXPECT_EQ(byParity.at(0), 1);
}

// Has just the one method that the draw calls, and returns the same number each time.
struct FixedDraw {
  double r;
  double NextDouble() { return r; }
};

TEST(CollectionHelpersTest, WeightedDrawTakesTheFirstRunningTotalReachingSumTimesR) {
  struct Case {
    std::vector<std::pair<char, float>> weighted;
    double r;
    char expected;  // 0: none
  };
  // Worked example: weights 1, 1, 2 sum to 4, so r = 0.26 gives a threshold of 1.04. The running
  // totals are 1, 2, 4, and the first to reach it is 2, so b is drawn. With weights 2, 0, 2 and r
  // = 0.6 the threshold is 2.4, which only c reaches.
  const Case cases[] = {
      {{{'a', 1}, {'b', 1}, {'c', 2}}, 0.0, 'a'},
      {{{'a', 1}, {'b', 1}, {'c', 2}}, 0.25, 'a'},  // 1 >= 4 * 0.25
      {{{'a', 1}, {'b', 1}, {'c', 2}}, 0.26, 'b'},
      {{{'a', 1}, {'b', 1}, {'c', 2}}, 0.5, 'b'},
      {{{'a', 1}, {'b', 1}, {'c', 2}}, 0.99, 'c'},
      {{{'a', 0}, {'b', 3}}, 0.0, 'b'},  // a weight of 0 is never drawn, even at r = 0
      {{{'a', 2}, {'b', 0}, {'c', 2}}, 0.5, 'a'},
      {{{'a', 2}, {'b', 0}, {'c', 2}}, 0.6, 'c'},
      {{{'a', 0}, {'b', 0}}, 0.3, 0},
      {{}, 0.3, 0},
  };
  for (const auto& c : cases) {
    FixedDraw draw{c.r};
    auto picked = CollectionExtension::RandomElementByWeight(
        c.weighted, [](const std::pair<char, float>& e) { return e.second; }, draw);
    // An empty pick becomes '\0', the same value as the 0 that marks "none" in the table.
    char got = picked.Match([](const std::pair<char, float>& e) { return e.first; }, [] { return '\0'; });
    EXPECT_EQ(got, c.expected) << "r = " << c.r;
  }
  // The weights are the values themselves: 3 * 0.99 = 2.97, and the running totals 1 and 3 reach
  // it at the second element.
  FixedDraw draw{0.99};
  EXPECT_EQ(EnumerableExtensions::RandomElementByWeight(
                std::vector<int>{1, 2}, [](int v) { return static_cast<float>(v); }, draw),
            Some(2));
}

}  // namespace
}  // namespace hollin
