/*
 * Checks a map that iterates in insertion order while still offering lookup by key. The first test
 * follows one map through assignment, insertion and erasure, comparing the whole sequence after
 * each group of changes. The second checks that copied and moved maps work on entries of their
 * own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/insertion_ordered_map.h"

namespace {

using Map = platform::InsertionOrderedMap<std::string, int>;

// Copies the entries into a vector, so that a comparison also checks their order.
std::vector<std::pair<std::string, int>> Entries(const Map& map) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [key, value] : map) out.emplace_back(key, value);
  return out;
}

TEST(InsertionOrderedMap, IteratesInInsertionOrderThroughChanges) {
  Map map;
  map["userlevel"] = 3;
  map["prellpoints"] = 10;
  map.insert({"area", 1});
  map["userlevel"] = 4;                          // assignment keeps the place
  EXPECT_FALSE(map.insert({"area", 9}).second);  // insert does not overwrite
  map.insert_or_assign("area", 2);
  using E = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(Entries(map), (E{{"userlevel", 4}, {"prellpoints", 10}, {"area", 2}}));

  EXPECT_EQ(map.erase("userlevel"), 1u);
  EXPECT_EQ(map.erase("userlevel"), 0u);
  map["userlevel"] = 5;  // back, at the end
  EXPECT_EQ(Entries(map), (E{{"prellpoints", 10}, {"area", 2}, {"userlevel", 5}}));

  EXPECT_TRUE(map.contains("area"));
  EXPECT_EQ(map.find("area")->second, 2);
  EXPECT_EQ(map.find("missing"), map.end());
  EXPECT_EQ(map.at("prellpoints"), 10);
  EXPECT_THROW(map.at("missing"), std::out_of_range);
  // Erasing through an iterator returns the entry that followed, here the re-added "userlevel".
  auto next = map.erase(map.find("area"));
  EXPECT_EQ(next->first, "userlevel");
  EXPECT_EQ(map.size(), 2u);
}

TEST(InsertionOrderedMap, CopiesAreIndependent) {
  Map original{{"a", 1}, {"b", 2}};
  Map copy = original;
  copy["a"] = 10;
  copy.erase("b");
  EXPECT_EQ(original.at("a"), 1);
  EXPECT_TRUE(original.contains("b"));
  EXPECT_EQ(copy.size(), 1u);
  Map moved = std::move(copy);
  EXPECT_EQ(moved.at("a"), 10);
  // Adds to the map after the move, so the lookup below must work for new keys as well as moved
  // ones.
  moved["c"] = 3;
  EXPECT_EQ(moved.find("c")->second, 3);
  // Assigning gives the moved-from map a known content again before it is read.
  copy = original;
  EXPECT_EQ(copy, original);
  copy.clear();
  EXPECT_TRUE(copy.empty());
}

}  // namespace
