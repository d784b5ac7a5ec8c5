// How a daily mission's requirements are drawn from an energy budget, draw by draw on a scripted
// random source: the worked example, which families may be asked for, how a choice of families shares
// the budget, the caps, and the failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "missions/daily/active_objective_energy_costs_model.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/mission_requirement_generator.h"
#include "tests/missions/daily/daily_generator_fixture.h"

namespace hollin {
namespace {

using Asks = std::vector<std::pair<std::string, int>>;

class Requirements : public testing::DailyGeneratorFixture {
 protected:
  // A generator of its own family whose sequence gives `family` the weight n / size.
  void GeneratorFor(const std::string& family, const std::string& sequence) {
    const std::string id = "gen_" + family;
    Item(id, "gen_" + family, 0, sequence);
    PutGenerator(id);
  }

  // Fresh models over the board and objectives as they are now.
  MissionRequirementGenerator& Prepare() {
    parameters_ = std::make_unique<MissionGeneratorParameters>(Parameters());
    weights_ = std::make_unique<FamilyWeightsModel>(*parameters_);
    weights_->Initialize();
    costs_ = std::make_unique<ActiveObjectiveEnergyCostsModel>(*parameters_, *weights_);
    costs_->Initialize(Objectives());
    generator_ = std::make_unique<MissionRequirementGenerator>(*parameters_, scripted.random);
    generator_->Initialize(*weights_, *costs_);
    return *generator_;
  }
  Asks Generate(float budget) {
    const GeneratedMissionItemAmountsData requirements = Prepare().GenerateMissionRequirements(budget);
    Asks asks;
    for (const auto& [item, amount] : requirements.ItemAmounts()) {
      EXPECT_EQ(item->sequenceDefinition, "");
      asks.emplace_back(item->id, amount);
    }
    EXPECT_TRUE(scripted.random.ranges.empty()) << "draws left over";
    return asks;
  }
  std::vector<std::string> Available() {
    return Prepare().GetAvailableRequirementFamilies().GetAllFamilies();
  }

  std::unique_ptr<MissionGeneratorParameters> parameters_;
  std::unique_ptr<FamilyWeightsModel> weights_;
  std::unique_ptr<ActiveObjectiveEnergyCostsModel> costs_;
  std::unique_ptr<MissionRequirementGenerator> generator_;
};

TEST_F(Requirements, TheWorkedExampleFailsStrictAndPassesRelaxed) {
  Family("berry", 9);
  // Weight (2 x 1 + 1 x 4) / 5 = 1.2.
  GeneratorFor("berry", "(berry_0:2,berry_2:1,none:2):1");
  // One family, one count: the strict attempt, then the relaxed one.
  scripted.random.ranges = {0, 0};
  EXPECT_EQ(Generate(64), (Asks{{"berry_5", 2}}));
  EXPECT_NEAR(generator_->TotalGeneratedEnergy(), 53.33f, 0.01f);
  // The choice was the model's own list of one, which lost the family once handled.
  EXPECT_TRUE(generator_->GeneratedRequirementFamilies().GetAllFamilies().empty());
}

TEST_F(Requirements, TheFamiliesThePlayerIsBusyWithAreLeftOut) {
  for (const char* family : {"a", "b", "c", "d", "e"}) {
    Family(family, 3);
    GeneratorFor(family, std::string("(") + family + "_0:1):1");
  }
  // a and b cost the most; c costs 250 (allowed), d 251 (too much), e nothing.
  Objective({{"a_3", 40}, {"b_3", 35}, {"c_0", 250}, {"d_0", 251}});
  EXPECT_EQ(Available(), (std::vector<std::string>{"c", "e"}));
}

TEST_F(Requirements, WithNoFamilyLeftOneFallbackIsAsked) {
  Family("wood", 6);
  Family("gold", 2);
  GeneratorFor("wood", "(wood_0:1):1");
  config.rewardFamilyModifiers = {{"gold", 1.0f}};
  // Both objective families are the top two; the cheaper one (gold: 1 / 0.1 = 10) is the fallback.
  Objective({{"wood_5", 2}, {"gold_0", 1}});
  EXPECT_EQ(Available(), std::vector<std::string>{"gold"});

  // Gold has no family weight to price it: the attempts fail, nothing is asked and nothing throws.
  scripted.random.ranges = {0, 0};
  EXPECT_EQ(Generate(64), Asks{});
  EXPECT_FLOAT_EQ(generator_->TotalGeneratedEnergy(), 0.0f);
}

TEST_F(Requirements, TwoFamiliesOfDifferentGeneratorsShareTheModelsList) {
  // Each weighs (9 x 1 + 1 x 2) / 10 = 1.1.
  Family("fa", 9);
  Family("fb", 9);
  GeneratorFor("fa", "(fa_0:9,fa_1:1):1");
  GeneratorFor("fb", "(fb_0:9,fb_1:1):1");
  // Count 2 of [1, 2]: the list of 2 holds exactly these two families, so the choice is that list.
  scripted.random.ranges = {1};
  // Half the budget each: 2 x tier 4 = 29.09 energy, within 15 % of 32. The second family is left alone
  // in the shared choice, so it keeps half the budget (the budget left, 34.91, would break the 15 %).
  EXPECT_EQ(Generate(64), (Asks{{"fa_4", 2}, {"fb_4", 2}}));
  // Alone in its choice the second family counts as one generator: the larger energy, not the sum.
  EXPECT_NEAR(generator_->TotalGeneratedEnergy(), 29.09f, 0.01f);
  // The shared choice lost the family it handled first.
  EXPECT_EQ(generator_->GeneratedRequirementFamilies().GetAllFamilies(), std::vector<std::string>{"fb"});
}

TEST_F(Requirements, OfThreeFamiliesARandomPairSharesTheBudgetInTurn) {
  Family("fa", 9);
  Family("fb", 9);
  Family("fc", 9);
  GeneratorFor("fa", "(fa_0:1,none:4):1");  // 0.2
  GeneratorFor("fb", "(fb_0:1):1");         // 1.0
  GeneratorFor("fc", "(fc_0:9,fc_1:1):1");  // 1.1
  // Count 2, then fc and fa from the list of three.
  scripted.random.ranges = {1, 2, 0};
  // fc: 2 x tier 4 = 29.09 of 32. fa gets the 34.91 left: 1 x tier 3 = 40, within 15 % (half the
  // budget would not be).
  EXPECT_EQ(Generate(64), (Asks{{"fc_4", 2}, {"fa_3", 1}}));
  EXPECT_NEAR(generator_->TotalGeneratedEnergy(), 69.09f, 0.01f);
  EXPECT_EQ(generator_->GeneratedRequirementFamilies().GetAllFamilies(),
            (std::vector<std::string>{"fc", "fa"}));
}

TEST_F(Requirements, ABestTierAboveTheFamilysTopIsCappedOnlyWhenTwiceTheAmountFits) {
  struct Case {
    const char* name;
    std::string sequence;
    int highest;
    float budget;
    Asks expected;
  };
  const std::vector<Case> cases = {
      // Tier 3 is best but the family stops at 2: 3 x tier 2 fits twice in 6 (10 energy, relaxed).
      {"capped", "(x_0:2,x_2:1,none:2):1", 2, 12, {{"x_2", 3}}},
      // Weight 0.5 and only tier 0: 4 would not fit twice, so the strict pass fails; the relaxed one
      // takes the top tier with the items left under the cap.
      {"cut to the items left", "(x_0:1,none:1):1", 0, 8, {{"x_0", 6}}},
  };
  for (const Case& test : cases) {
    items.clear();
    board.clear();
    Family("x", test.highest);
    GeneratorFor("x", test.sequence);
    scripted.random.ranges = {0, 0};
    EXPECT_EQ(Generate(test.budget), test.expected) << test.name;
  }
}

TEST_F(Requirements, AFamilyWithoutTheTierLogsTheMissingItem) {
  // Items only at tiers 0 and 9: the best tier 6 has no item.
  Item("gap_0", "gap", 0);
  Item("gap_9", "gap", 9);
  GeneratorFor("gap", "(gap_0:1):1");
  scripted.random.ranges = {0, 0};
  EXPECT_EQ(Generate(64), Asks{});
  EXPECT_NE(std::find(loggedErrors().begin(), loggedErrors().end(),
                      "Could not find an itemConfig with family: gap and tier: 5. This should not happen"),
            loggedErrors().end())
      << ::testing::PrintToString(loggedErrors());
}

}  // namespace
}  // namespace hollin
