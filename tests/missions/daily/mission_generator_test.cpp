// A daily mission generated end to end on a small board: the definition drawn from the right table by
// the roll, the citizen and description, the record's fixed fields, and the failures that give none.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "missions/citizens/citizen_config.h"
#include "missions/daily/generator_logger.h"
#include "missions/daily/mission_generator.h"
#include "platform/engine/json.h"
#include "tests/missions/daily/daily_generator_fixture.h"

namespace hollin {
namespace {

// An override whose condition the test sets; it counts how often it was asked.
class SetOverride final : public IMissionDefinitionTableOverrideConfig {
 public:
  // The table is held by pointer and not owned, so it has to outlive the override; the fixture's
  // Table() keeps its tables until the test ends.
  SetOverride(const IMissionDefinitionTableConfig* table, bool matches) : table_(table), matches_(matches) {}
  const IMissionDefinitionTableConfig* OverrideTableConfig() const override { return table_; }
  bool Matches() const override {
    ++asked;
    return matches_;
  }
  // Mutable because Matches() is const and still has to count.
  mutable int asked = 0;

 private:
  const IMissionDefinitionTableConfig* table_;
  bool matches_;
};

class RulesWithOverrides final : public DailyMissionGeneratorConfig {
 public:
  // Hands out plain pointers while overrides keeps ownership. The order is that of insertion,
  // which matters because the last match wins.
  std::vector<const IMissionDefinitionTableOverrideConfig*> OverrideDefinitionTables() const override {
    std::vector<const IMissionDefinitionTableOverrideConfig*> list;
    for (const auto& entry : overrides) list.push_back(entry.get());
    return list;
  }
  std::vector<std::unique_ptr<SetOverride>> overrides;
};

class MissionGeneratorTest : public testing::DailyGeneratorFixture {
 protected:
  // The only generator drops nothing but berry_0, so berry weighs 1.0 and an item of tier n costs
  // exactly 2 to the power n. That keeps the scripted draws and expected amounts easy to work out.
  void SetUp() override {
    DailyGeneratorFixture::SetUp();
    Family("berry", 7);
    Item("bush_0", "bush", 0, "(berry_0:1):1");
    PutGenerator("bush_0");
    for (const char* id : {"citizen_baker", "citizen_smith"}) {
      auto& citizen = *citizenConfigs_.emplace_back(std::make_unique<CitizenConfig>());
      citizen.id = id;
      citizens.citizens.push_back(&citizen);
    }
    descriptions.citizenDescriptions = {"daily_mission_desc_01", "daily_mission_desc_02"};
    rules.defaultMissionDefinitionTableConfig = &Table({{"daily_small", 1}, {"daily_large", 3}});
  }

  // Tables and definitions are allocated one by one, so the references and pointers given out stay
  // valid when later calls make the vectors grow. Each definition asks for 32 energy.
  DailyMissionDefinitionTableConfig& Table(const std::vector<std::pair<std::string, float>>& entries) {
    auto& table = *tables_.emplace_back(std::make_unique<DailyMissionDefinitionTableConfig>());
    table.missionDefinitionEntries.emplace();
    for (const auto& [id, weight] : entries) {
      auto& definition = *definitions_.emplace_back(std::make_unique<DailyMissionDefinitionConfig>());
      definition.id = id;
      definition.totalEnergyCost = 32;
      MissionDefinitionEntry entry;
      entry.config = &definition;
      entry.weight = weight;
      table.missionDefinitionEntries->push_back(entry);
    }
    return table;
  }

  // Each call makes a new generator from the current rules, citizens and descriptions. The board
  // is read through a callback, so the generator sees it as it is at the time of asking.
  MissionGenerator Generator() {
    std::vector<ItemConfigPtr> configs(items.begin(), items.end());
    MissionGeneratorParameters parameters(
        &rules, &citizens, &descriptions, std::move(configs), [this] { return board; }, &engine, false);
    // The empty deleter makes this a non-owning pointer: scripted belongs to the fixture and must
    // not be deleted when the generator goes.
    return MissionGenerator(std::move(parameters),
                            std::shared_ptr<IMissionRandomFactory>(&scripted, [](auto*) {}));
  }
  // The draws of one mission on this board after the roll: the count, the box family and its tiers
  // (32 energy: two berry_4, a box of 24 in tier-2 items), the citizen and the description.
  void ScriptMission(float roll, int citizen = 1, int description = 0) {
    // Assigning replaces both queues, so draws left from an earlier mission cannot shift this one.
    scripted.random.rolls = {roll};
    scripted.random.ranges = {0, 0, 2, 2, 2, 2, 2, 2, citizen, description};
  }
  std::string DefinitionFor(float roll) {
    ScriptMission(roll);
    auto mission = Generator().GenerateMission({});
    // Every scripted draw must have been taken. A leftover would mean that the generator drew less
    // often than the script assumes and that later values went to the wrong choice.
    EXPECT_TRUE(scripted.random.ranges.empty());
    return mission ? mission->missionDefinitionId : "none";
  }

  RulesWithOverrides rules;
  CitizenRegistryConfig citizens;
  CitizenMissionDescriptionsConfig descriptions;

 private:
  std::vector<std::unique_ptr<CitizenConfig>> citizenConfigs_;
  std::vector<std::unique_ptr<DailyMissionDefinitionTableConfig>> tables_;
  std::vector<std::unique_ptr<DailyMissionDefinitionConfig>> definitions_;
};

TEST_F(MissionGeneratorTest, AMissionIsMadeFromTheBoard) {
  // The first number is the smallest with the top bit set; read as a signed 32-bit value it would
  // put a minus sign into the box's id.
  scripted.ids = {0x80000000u, 11, 12};
  ScriptMission(0.1f, 1, 1);
  const auto mission = Generator().GenerateMission({});
  ASSERT_TRUE(mission.has_value());
  EXPECT_EQ(mission->missionDefinitionId, "daily_small");
  // The box takes the first two numbers; the id the third. 0x80000000 stays a positive number.
  EXPECT_EQ(mission->id, "daily_mission_daily_small_12");
  EXPECT_EQ(mission->missionTitle, "daily_mission_title");
  EXPECT_EQ(mission->missionDesc, "daily_mission_desc_02");
  EXPECT_EQ(mission->citizenId, "citizen_smith");
  EXPECT_EQ(mission->missionPhase, MissionPhase::Resources);
  EXPECT_FLOAT_EQ(mission->objectivesEnergyCost, 32.0f);
  ASSERT_EQ(mission->missionObjective.ItemAmounts().size(), 1u);
  EXPECT_EQ(mission->missionObjective.ItemAmounts().begin()->first->id, "berry_4");
  // Two berry_4 at 16 each make up the definition's 32 energy.
  EXPECT_EQ(mission->missionObjective.TotalItemAmount(), 2);
  ASSERT_EQ(mission->rewards.size(), 1u);
  const GeneratedMissionItemData& box = *mission->rewards[0].ItemAmounts().begin()->first;
  EXPECT_EQ(box.id, "daily_mission_item_reward_box_2147483648");
  EXPECT_EQ(box.family, "DailyMissionRewardBox%berry%11");
  // Six tier-2 draws at 4 each fill the box's 24 energy, and repeated items are listed separately
  // instead of being merged into one weight.
  EXPECT_EQ(box.sequenceDefinition, "(berry_2:1,berry_2:1,berry_2:1,berry_2:1,berry_2:1,berry_2:1):1");
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});

  // An id number with the top bit set is written as the unsigned number it is.
  scripted.ids = {1, 2, 0x80000000u};
  ScriptMission(0.1f);
  EXPECT_EQ(Generator().GenerateMission({})->id, "daily_mission_daily_small_2147483648");
}

TEST_F(MissionGeneratorTest, TheRollWalksTheRunningShares) {
  // Weights 1 and 3: the first entry up to a roll of 0.25, the second above.
  for (float roll : {0.0f, 0.1f, 0.25f}) EXPECT_EQ(DefinitionFor(roll), "daily_small") << roll;
  for (float roll : {0.2501f, 0.9f, 1.0f}) EXPECT_EQ(DefinitionFor(roll), "daily_large") << roll;
}

TEST_F(MissionGeneratorTest, TheLastMatchingOverrideSuppliesTheTable) {
  rules.conditionalDefinitionOverrides = true;
  // Each table holds a single definition, so the roll cannot matter and the resulting id tells
  // which table was used.
  rules.overrides.push_back(std::make_unique<SetOverride>(&Table({{"first_override", 1}}), true));
  rules.overrides.push_back(std::make_unique<SetOverride>(&Table({{"second_override", 1}}), true));
  rules.overrides.push_back(std::make_unique<SetOverride>(&Table({{"not_holding", 1}}), false));
  EXPECT_EQ(DefinitionFor(0.5f), "second_override");
  // All three were asked once, so the search does not stop at the first match.
  for (const auto& entry : rules.overrides) EXPECT_EQ(entry->asked, 1);

  // Switched off, the overrides are not even asked.
  rules.conditionalDefinitionOverrides = false;
  // Back on the default table, a roll of 0.5 lies above 0.25 and gives the second entry.
  EXPECT_EQ(DefinitionFor(0.5f), "daily_large");
  for (const auto& entry : rules.overrides) EXPECT_EQ(entry->asked, 1);
}

TEST_F(MissionGeneratorTest, NoFamilyOrNoWeightGivesNoMissionAndTheError) {
  // Both weights are 0, so there are no shares to walk. This ends with the same error as having no
  // table at all, tried next.
  rules.defaultMissionDefinitionTableConfig = &Table({{"daily_small", 0}, {"daily_large", 0}});
  EXPECT_FALSE(Generator().GenerateMission({}).has_value());
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{GeneratorLogger::NO_DEFINITION_CONFIGS});

  ClearLogs();
  rules.defaultMissionDefinitionTableConfig = nullptr;
  EXPECT_FALSE(Generator().GenerateMission({}).has_value());
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{GeneratorLogger::NO_DEFINITION_CONFIGS});

  ClearLogs();
  board.clear();
  // An item without a sequence does not make a family available. The default table is still null
  // here, yet only the family error is logged, so families are checked before a definition is
  // chosen.
  Put("berry_3");
  EXPECT_FALSE(Generator().GenerateMission({}).has_value());
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{GeneratorLogger::NO_FAMILY_INFO});
}

TEST_F(MissionGeneratorTest, NoCitizenOrDescriptionStillMakesTheMission) {
  citizens.citizens.clear();
  descriptions.citizenDescriptions.clear();
  scripted.random.rolls = {0.1f};
  // Two draws fewer than in ScriptMission, because nothing is drawn from an empty citizen or
  // description list.
  scripted.random.ranges = {0, 0, 2, 2, 2, 2, 2, 2};
  const auto mission = Generator().GenerateMission({});
  ASSERT_TRUE(mission.has_value());
  EXPECT_EQ(mission->citizenId, "");
  EXPECT_EQ(mission->missionDesc, "");
  EXPECT_EQ(mission->missionPhase, MissionPhase::Resources);
  // Only the absent citizen is reported; an empty description list leaves the text empty without
  // an error.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{GeneratorLogger::NO_CITIZEN_CONFIG});
}

TEST_F(MissionGeneratorTest, TheRecordSavesItsAmountsAsParallelListsAndReadsBackEqual) {
  ScriptMission(0.1f);
  GeneratedMissionData mission = *Generator().GenerateMission({});
  // A second entry in the requirements, to see the lists side by side.
  mission.missionObjective.AddItemAmount(
      std::make_shared<GeneratedMissionItemData>(GeneratedMissionItemData{"berry_1", "berry", "", {}}), 3);
  const platform::json::Value saved = platform::json::ToValue(mission);
  const auto& objective = saved["missionObjective"];
  EXPECT_EQ(objective["items"].size(), 2u);
  EXPECT_EQ(objective["items"][0]["id"], "berry_4");
  EXPECT_EQ(objective["amounts"], platform::json::Value::parse("[2, 3]"));
  // The phase is saved as a number, and 100 stands for Resources, the phase a generated mission
  // starts in. Changing that value would change how existing saves are read.
  EXPECT_EQ(saved["missionPhase"], 100);

  GeneratedMissionData read = platform::json::FromValue<GeneratedMissionData>(saved);
  EXPECT_TRUE(SameContent(read, mission));
  // Writing the record again after reading must give the same JSON, which also covers members that
  // SameContent might not compare.
  EXPECT_EQ(platform::json::ToValue(read), saved);

  // Unknown members are kept; lists of different lengths keep the pairs both hold.
  platform::json::Value odd = saved;
  // Two items now face one amount: berry_4 takes the 5 and berry_1 is dropped, so the total is 5.
  odd["missionObjective"]["amounts"] = platform::json::Value::parse("[5]");
  odd["missionObjective"]["note"] = "kept";
  read = platform::json::FromValue<GeneratedMissionData>(odd);
  EXPECT_EQ(read.missionObjective.TotalItemAmount(), 5);
  EXPECT_EQ(platform::json::ToValue(read)["missionObjective"]["note"], "kept");
  // The mismatched lists account for the single error; the normal round trip before them logs
  // nothing.
  EXPECT_EQ(loggedErrors().size(), 1u);
}

}  // namespace
}  // namespace hollin
