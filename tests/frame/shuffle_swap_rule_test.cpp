#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "frame/utils/collection_extension.h"

namespace hollin {
namespace {

// Hands out scripted draws and records the bounds it was asked for.
struct ScriptedGenerator {
  explicit ScriptedGenerator(std::vector<int> scripted = {}) : draws(std::move(scripted)) {}

  std::vector<int> draws;
  std::vector<std::pair<int, int>> asked;
  std::size_t next = 0;

  int Next(int minInclusive, int maxExclusive) {
    asked.emplace_back(minInclusive, maxExclusive);
    return draws.at(next++);
  }
};

TEST(ShuffleSwapRuleTest, YieldsBufferJThenMovesBufferIIntoJ) {
  struct Case {
    std::vector<int> draws;
    std::vector<std::string> expected;
  };
  // Source a b c d. Each row follows: yield buffer[j]; buffer[j] = buffer[i].
  const Case cases[] = {
      {{0, 1, 2, 3}, {"a", "b", "c", "d"}},
      {{3, 3, 3, 3}, {"d", "a", "b", "c"}},  // a moves to 3, then b, then c
      {{2, 1, 2, 3}, {"c", "b", "a", "d"}},  // a moves to 2 and is drawn at i = 2
      {{1, 3, 3, 3}, {"b", "d", "a", "c"}},  // a moves to 1, then to 3
  };
  const std::vector<std::string> source = {"a", "b", "c", "d"};
  for (const auto& c : cases) {
    ScriptedGenerator generator(c.draws);
    std::vector<std::string> taken;
    for (const auto& element : CollectionExtension::Shuffle(source, generator)) taken.push_back(element);
    EXPECT_EQ(taken, c.expected);
    EXPECT_EQ(generator.asked, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
  }
  EXPECT_EQ(source, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(ShuffleSwapRuleTest, DrawsOnlyAsFarAsTheCallerTakes) {
  ScriptedGenerator generator({2, 3, 0, 0});
  std::vector<int> source = {10, 20, 30, 40, 50};
  auto shuffled = CollectionExtension::Shuffle(source, generator);
  std::vector<int> taken;
  for (int value : shuffled | std::views::take(2)) taken.push_back(value);
  EXPECT_EQ(taken, (std::vector<int>{30, 40}));
  EXPECT_EQ(generator.asked.size(), 2u);
}

TEST(ShuffleSwapRuleTest, EmptySequenceDrawsNothing) {
  ScriptedGenerator generator;
  std::vector<int> source;
  int count = 0;
  for (int value : CollectionExtension::Shuffle(source, generator)) count += value + 1;
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(generator.asked.empty());
}

}  // namespace
}  // namespace hollin
