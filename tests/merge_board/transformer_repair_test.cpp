// The repair of saved transformer progress against its config at load: one entry per requirement,
// none past the config's lists, none asking for more than the config.

#include <gtest/gtest.h>

#include <vector>

#include "merge_board/transformers/validate_transformer_item_data_command.h"

namespace hollin {
namespace {

using Entries = std::vector<TransformerRequirementData>;

// In an entry the first number is the requirement's index in the config and the second is the
// amount still asked for.
struct RepairCase {
  const char* name;
  std::vector<int> configAmounts;
  Entries saved;
  Entries repaired;
};

TEST(TransformerRepair, SavedProgressAgainstItsConfig) {
  // Surviving entries keep their saved order and missing ones are added behind them. With amounts
  // {2, 3} and saved {1, 1}, {1, 3}, the second entry for index 1 goes and requirement 0 is added
  // in full, giving {1, 1}, {0, 2}.
  const std::vector<RepairCase> cases = {
      {"a gained requirement asks its full amount", {2, 1, 5}, {{0, 1}, {1, 0}}, {{0, 1}, {1, 0}, {2, 5}}},
      {"a lost last requirement drops the trailing entry", {2}, {{0, 2}, {1, 1}}, {{0, 2}}},
      {"amounts are capped, smaller ones kept", {2, 3}, {{0, 9}, {1, 1}}, {{0, 2}, {1, 1}}},
      {"equal lengths in order are only capped", {2, 3}, {{0, 2}, {1, 4}}, {{0, 2}, {1, 3}}},
      {"an index out of range is dropped, the gap filled", {2, 3}, {{0, 1}, {7, 1}}, {{0, 1}, {1, 3}}},
      {"a negative index is dropped", {2}, {{-1, 1}}, {{0, 2}}},
      {"of two entries for one requirement the first stays", {2, 3}, {{1, 1}, {1, 3}}, {{1, 1}, {0, 2}}},
      {"no requirements left: no entries", {}, {{0, 1}}, {}},
      {"nothing saved: every requirement in full", {4, 1}, {}, {{0, 4}, {1, 1}}},
  };
  for (const RepairCase& each : cases) {
    std::vector<TransformerRequirementConfigData> config;
    // All requirements share one id, so entries can be matched to them only by index.
    for (int amount : each.configAmounts) config.push_back({"id", amount});
    // Reconcile changes the list in place, so it works on a copy of the case.
    Entries entries = each.saved;
    ValidateTransformerItemDataCommand::Reconcile(entries, config);
    // Vector equality also checks the order of the entries.
    EXPECT_EQ(entries, each.repaired) << each.name;
  }
}

}  // namespace
}  // namespace hollin
