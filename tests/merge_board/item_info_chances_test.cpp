// The output chances of the item info screen: one decimal, halves to even, the last entry taking the
// rest so that the labels add up to 100.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_board/item_info/populate_item_info_command.h"

namespace hollin {
namespace {

struct ChancesCase {
  const char* name;
  std::vector<int> counts;
  std::vector<std::string> labels;
};

TEST(ItemInfoChances, LabelsOfOneSequencePass) {
  const std::vector<ChancesCase> cases = {
      {"thirds: the last takes the rest", {1, 1, 1}, {"33.3%", "33.3%", "33.4%"}},
      {"halves and quarters", {2, 1, 1}, {"50%", "25%", "25%"}},
      {"a half tenth rounds to even", {1, 15}, {"6.2%", "93.8%"}},
      {"one entry", {4}, {"100%"}},
      {"sevenths", {1, 1, 1, 1, 1, 1, 1}, {"14.3%", "14.3%", "14.3%", "14.3%", "14.3%", "14.3%", "14.2%"}},
      {"nothing drawn", {0, 0}, {"0%", "0%"}},
  };
  for (const ChancesCase& each : cases) {
    std::vector<std::string> labels;
    for (double chance : PopulateItemInfoCommand::GetChances(each.counts))
      labels.push_back(PopulateItemInfoCommand::FormatChance(chance));
    EXPECT_EQ(labels, each.labels) << each.name;
  }
}

}  // namespace
}  // namespace hollin
