// The game's own daily mission content under content/: the rules and tables load, every table passes
// the table check, and the weekend table takes over on Saturdays and Sundays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/time/time_provider_static.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "tests/conditions/conditions_fixture.h"
#include "tests/missions/real_content_fixture.h"

namespace hollin {
namespace {

// Holds the shipped daily mission content against literal lists, so a deliberate change to that
// content has to be repeated here. Rules loads the generator config, from which the tests reach
// the default table, the single override table and their definitions. One test compares and
// validates what was loaded; the other steps a settable clock around a weekend and asks the
// override entry whether it matches.
class DailyMissionContent : public testing::RealContentFixture {
 protected:
  DailyMissionGeneratorConfig& Rules() { return configs_->Load<DailyMissionGeneratorConfig>(); }

  // The table must not be null, as it is dereferenced at once. std::to_string prints six decimals,
  // which hides float error: 0.35f is slightly below 0.35 but still reads 0.350000.
  static std::vector<std::string> DefinitionIds(const IMissionDefinitionTableConfig* table) {
    std::vector<std::string> ids;
    for (const IMissionDefinitionEntry* entry : table->MissionDefinitionEntries())
      ids.push_back(entry->Config()->Id() + " " + std::to_string(entry->Weight()));
    return ids;
  }
};

TEST_F(DailyMissionContent, TheRulesAndTablesLoadAndPassTheTableCheck) {
  DailyMissionGeneratorConfig& rules = Rules();
  EXPECT_EQ(rules.FamilyBlockList(),
            (std::vector<std::string>{"coin", "gem", "xp", "energy", "infinite", "chili", "timeskip",
                                      "energyboost", "upgrade", "scissors", "lockedslot", "chest", "key"}));
  EXPECT_EQ(rules.ReRollCurrencyId(), "HardCurrency");
  EXPECT_TRUE(rules.ConditionalDefinitionOverrides());
  EXPECT_EQ(
      DefinitionIds(rules.DefaultMissionDefinitionTableConfig()),
      (std::vector<std::string>{"daily_small 0.500000", "daily_medium 0.350000", "daily_large 0.150000"}));
  // Fatal on a mismatch, because the next line indexes element 0.
  ASSERT_EQ(rules.overrideDefinitionTables.size(), 1u);
  EXPECT_EQ(DefinitionIds(rules.overrideDefinitionTables[0].OverrideTableConfig()),
            std::vector<std::string>{"daily_weekend 1.000000"});

  std::vector<DailyMissionDefinitionTableConfig*> tables = {rules.defaultMissionDefinitionTableConfig};
  for (auto& entry : rules.overrideDefinitionTables) tables.push_back(entry.overrideTableConfig);
  // Each table is checked alone and the check starts with no ids remembered, so this loop does not
  // compare ids across tables.
  for (DailyMissionDefinitionTableConfig* table : tables) {
    const TableValidationResult result = table->ValidateEntries();
    EXPECT_TRUE(result.passed) << table->name() << ": " << result.message;
  }

  // Overrides are listed before the default table, hence daily_weekend first. Each string joins
  // id, energy budget, refund share and token amount, so a failure shows all four.
  std::vector<std::string> definitions;
  for (const DailyMissionDefinitionConfig* definition : rules.GetAllMissionConfigDefinitions()) {
    definitions.push_back(definition->id + " " + std::to_string(definition->totalEnergyCost) + " " +
                          std::to_string(definition->refundEnergyPercent) + " " +
                          std::to_string(definition->tokenRewardAmount));
  }
  EXPECT_EQ(definitions,
            (std::vector<std::string>{"daily_weekend 120 0.800000 2", "daily_small 32 0.750000 1",
                                      "daily_medium 64 0.750000 1", "daily_large 128 0.750000 1"}));
}

TEST_F(DailyMissionContent, TheWeekendTableHoldsOnSaturdayAndSundayInLocalTime) {
  // The test keeps its own pointer to the installed provider, so setting now inside the loop moves
  // the time that Matches sees.
  auto clock = std::make_shared<testing::TestTimeProvider>();
  TimeProviderStatic::Set(clock);
  const IMissionDefinitionTableOverrideConfig& weekend = *Rules().OverrideDefinitionTables().at(0);
  struct Case {
    int day;
    int hour;
    int offsetHours;
    bool matches;
  };
  // 2026-12-26 is a Saturday. Late Friday UTC is already Saturday two hours east.
  const std::vector<Case> cases = {
      {25, 12, 0, false}, {26, 0, 0, true}, {27, 23, 0, true}, {28, 0, 0, false}, {25, 23, 2, true},
  };
  for (const Case& test : cases) {
    const platform::DateTime utc(2026, 12, test.day, test.hour, 0, 0, platform::DateTimeKind::Utc);
    // ToOffset keeps the instant and changes only the local reading: the 25th at 23:00 UTC with
    // offset 2 reads 01:00 on the 26th, a Saturday, so it matches. The rows with offset 0 test
    // both edges, the first hour of the 26th and the last hour of the 27th.
    clock->now = platform::DateTimeOffset(utc).ToOffset(platform::TimeSpan::FromHours(test.offsetHours));
    EXPECT_EQ(weekend.Matches(), test.matches) << test.day << " " << test.hour << " +" << test.offsetHours;
  }
}

}  // namespace
}  // namespace hollin
