// The daily mission configs: every definition listed once whatever tables share it, run-time additions
// dropped by a reset, and the table check's messages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/properties/mission_custom_properties.h"

namespace hollin {
namespace {

// Checks the definition, table and generator configs on objects built in memory. The
// DailyMissionConfigs fixture owns every definition and table it makes, while entries and the
// generator config are given plain pointers to them, which lets one definition sit in several
// tables. Tests put such tables into the config, then list, reset or validate them. NoBonus only
// has to be present or absent on a definition, so its null reward is never looked at.
class NoBonus final : public IMissionBonusRewardProvider {
 public:
  std::shared_ptr<IReward> GetBonusReward(const IMissionDefinitionConfig&,
                                          const GeneratedMissionData&) override {
    return nullptr;
  }
};

class DailyMissionConfigs : public ::testing::Test {
 protected:
  // The vector holds unique_ptrs, so the returned reference stays valid when later calls make the
  // vector grow; tests keep several at once. Ids are not checked for repeats, which the duplicate
  // case relies on. The asset name differs from the id so that messages can be seen to print both.
  DailyMissionDefinitionConfig& Definition(const std::string& id) {
    auto& definition = *definitions_.emplace_back(std::make_unique<DailyMissionDefinitionConfig>());
    definition.id = id;
    definition.set_name(id + "_asset");
    return definition;
  }
  DailyMissionDefinitionTableConfig& Table(const std::vector<DailyMissionDefinitionConfig*>& entries) {
    auto& table = *tables_.emplace_back(std::make_unique<DailyMissionDefinitionTableConfig>());
    // Creates the entry array even when no entries follow. A table without this step counts as
    // having no array, which the check reports with a message of its own.
    table.missionDefinitionEntries.emplace();
    // Null pointers are passed through as entries without a config, one of the cases the table
    // check must catch.
    for (DailyMissionDefinitionConfig* definition : entries) {
      MissionDefinitionEntry entry;
      entry.config = definition;
      table.missionDefinitionEntries->push_back(entry);
    }
    return table;
  }
  void AddOverride(DailyMissionDefinitionTableConfig& table) {
    DailyMissionDefinitionTableOverrideConfig entry;
    entry.overrideTableConfig = &table;
    config.overrideDefinitionTables.push_back(entry);
  }
  static std::vector<std::string> Ids(const std::vector<DailyMissionDefinitionConfig*>& definitions) {
    std::vector<std::string> ids;
    for (const auto* definition : definitions) ids.push_back(definition->id);
    return ids;
  }

  DailyMissionGeneratorConfig config;

 private:
  std::vector<std::unique_ptr<DailyMissionDefinitionConfig>> definitions_;
  std::vector<std::unique_ptr<DailyMissionDefinitionTableConfig>> tables_;
};

TEST_F(DailyMissionConfigs, ANewAssetHasTheDesignedDefaults) {
  const DailyMissionDefinitionConfig definition;
  EXPECT_EQ(definition.TotalEnergyCost(), 64);
  EXPECT_FLOAT_EQ(definition.RefundEnergyPercent(), 0.75f);
  EXPECT_EQ(definition.TokenRewardAmount(), 1);
  EXPECT_FLOAT_EQ(definition.DailyMissionActivityPointsPerEnergy(), 0.17f);
  // Null, not an empty list, stands for no run-time properties; the reset test expects the same
  // state again.
  EXPECT_EQ(definition.DynamicCustomProperties(), nullptr);
  EXPECT_FLOAT_EQ(MissionDefinitionEntry().Weight(), 0.42f);
  EXPECT_FLOAT_EQ(FamilyModifierInfo().multiplier, 1.0f);

  // Reading through the interface covers the accessors that other code sees, not just the fields
  // behind them.
  const IMissionGeneratorConfig& rules = config;
  EXPECT_EQ(rules.MaxConcurrentDailyMissions(), 1);
  EXPECT_EQ(rules.ReRollMissionPrice(), 5);
  EXPECT_EQ(rules.ReRollMissionPriceIncrease(), 5);
  EXPECT_EQ(rules.ReRollMissionPriceCap(), 30);
  EXPECT_EQ(rules.FreeReRollsPerCycle(), 1);
  EXPECT_EQ(rules.TokenEnergyValue(), 31);
  EXPECT_EQ(rules.ExcludeTokenRewardThreshold(), 30);
  EXPECT_EQ(rules.MissionFamMaxTotalEnergy(), 250);
  EXPECT_EQ(rules.MaxRequirementAmount(), 2);
  EXPECT_EQ(rules.MaxTotalItemCount(), 6);
  EXPECT_EQ(rules.MinRewardItemTier(), 0);
  EXPECT_EQ(rules.MaxRewardItemTier(), 2);
  EXPECT_FALSE(rules.ConditionalDefinitionOverrides());
  EXPECT_EQ(rules.DefaultMissionDefinitionTableConfig(), nullptr);
}

TEST_F(DailyMissionConfigs, EveryDefinitionIsListedOnceOverrideTablesFirst) {
  auto& shared = Definition("shared");
  auto& weekend = Definition("weekend");
  auto& small = Definition("small");
  // Set first but listed last. The walk takes weekend and shared from the first override, skips
  // shared in the second, then adds only small from this table, whose shared and second small are
  // already listed.
  config.defaultMissionDefinitionTableConfig = &Table({&small, &shared, &small});
  AddOverride(Table({&weekend, &shared}));
  AddOverride(Table({&shared}));
  // An override entry without a table lists nothing.
  config.overrideDefinitionTables.emplace_back();

  EXPECT_EQ(Ids(config.GetAllMissionConfigDefinitions()),
            (std::vector<std::string>{"weekend", "shared", "small"}));
}

TEST_F(DailyMissionConfigs, AResetOrADisposeDropsWhatGameplayAddedToEveryDefinition) {
  auto& inDefault = Definition("default");
  auto& inOverride = Definition("override");
  config.defaultMissionDefinitionTableConfig = &Table({&inDefault});
  AddOverride(Table({&inOverride}));

  // The second round adds everything again to definitions that were already reset, so Dispose is
  // tested on its own additions.
  for (const char* step : {"ResetOverrides", "Dispose"}) {
    for (DailyMissionDefinitionConfig* definition : {&inDefault, &inOverride}) {
      definition->SetCustomBonusRewardProvider(std::make_shared<NoBonus>());
      definition->AddDynamicCustomProperty(std::make_shared<MissionGroupProperties>("a"));
      definition->AddDynamicCustomProperty(std::make_shared<MissionGroupProperties>("b"));
      // Proves there is something to drop. In the second round a size of 2 also shows that
      // ResetOverrides left nothing behind, since leftovers would make it 4.
      ASSERT_EQ(definition->DynamicCustomProperties()->size(), 2u);
    }
    if (std::string(step) == "ResetOverrides") {
      config.ResetOverrides();
    } else {
      config.Dispose();
    }
    // One definition is reachable only through the default table and the other only through an
    // override, so a reset that walked just one kind of table would fail here.
    for (const DailyMissionDefinitionConfig* definition : {&inDefault, &inOverride}) {
      EXPECT_EQ(definition->CustomBonusRewardProvider(), nullptr) << step << " " << definition->id;
      EXPECT_EQ(definition->DynamicCustomProperties(), nullptr) << step << " " << definition->id;
    }
  }
}

TEST_F(DailyMissionConfigs, TheTableCheckNamesTheFirstBrokenEntry) {
  auto& first = Definition("daily_small");
  auto& again = Definition("daily_small");
  // Both definitions share an id, so only a different asset name can show that the message points
  // at the second one, where the repeat is found.
  again.set_name("DailySmallCopy");
  // An id of only whitespace counts as empty. The message prints it unchanged, which is why a
  // space and a tab appear in the expected text.
  auto& blank = Definition(" \t");
  struct Case {
    const char* name;
    std::vector<DailyMissionDefinitionConfig*> entries;
    bool passes;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"distinct ids", {&first, &Definition("daily_large")}, true, ""},
      {"an entry without config", {&first, nullptr}, false, "A mission definition entry has null config!"},
      {"a blank id", {&blank}, false, "Config with empty id found in mission configs:  \t. File:  \t_asset"},
      {"the second repeats the first",
       {&first, &again},
       false,
       "Id duplicate found in mission configs: daily_small. File: DailySmallCopy"},
  };
  for (const Case& test : cases) {
    auto& table = Table(test.entries);
    // Checking twice gives the same answer: the ids seen are forgotten at each start.
    for (int run = 0; run < 2; ++run) {
      const TableValidationResult result = table.ValidateEntries();
      EXPECT_EQ(result.passed, test.passes) << test.name;
      EXPECT_EQ(result.message, test.message) << test.name;
    }
  }
  // A missing array fails the check, yet the accessor still returns an empty list, so code that
  // only iterates needs no test for it.
  DailyMissionDefinitionTableConfig noArray;
  EXPECT_EQ(noArray.ValidateEntries().message, "missionDefinitionEntries not defined!");
  EXPECT_TRUE(noArray.MissionDefinitionEntries().empty());
}

}  // namespace
}  // namespace hollin
