// How the generator prices families: the weights of the board's highest-tier generators, the energy of
// the player's open item objectives, and the price helpers at their edges.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "missions/daily/active_objective_energy_costs_model.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/generator_calculations_helper.h"
#include "tests/missions/daily/daily_generator_fixture.h"

namespace hollin {
namespace {

using Weights = std::vector<std::pair<std::string, float>>;

// Builds small boards of generators, reads back the price model and compares family weights,
// objective costs and their order with sums worked out by hand. A weight is the average worth of
// one tap, where an item of tier n is worth 2 to the power n, and dividing an item's worth by its
// family's weight gives its energy cost. Read() and Costs() build new models from the current
// config and board on each call, so a test can change either and read again. ObjectiveCosts
// extends the weight fixture with open objectives.
class FamilyWeights : public testing::DailyGeneratorFixture {
 protected:
  void SetUp() override {
    DailyGeneratorFixture::SetUp();
    Family("berry", 4);
    Family("leaf", 2);
  }
  Weights Read() {
    // The parameters live in a member because the model is given a reference to them, and they are
    // rebuilt here to pick up changes made since the last read.
    parameters_ = std::make_unique<MissionGeneratorParameters>(Parameters());
    FamilyWeightsModel model(*parameters_);
    model.Initialize();
    // Copied out because the model ends with this call; the order is kept, and the tests compare
    // it too.
    return {model.FamilyWeights().Weights().begin(), model.FamilyWeights().Weights().end()};
  }

  std::unique_ptr<MissionGeneratorParameters> parameters_;
};

TEST_F(FamilyWeights, ASequenceGivesEachFamilyItsWorthPerTap) {
  // berry_0 on 2 of 5 draws and berry_2 on 1: (2 x 1 + 1 x 4) / 5; "ghost" has no config and is skipped.
  Item("bush_0", "bush", 0, "(berry_0:2,berry_2:1,leaf_1:1,ghost:1):1");
  PutGenerator("bush_0");
  const Weights weights = Read();
  // The unknown "ghost" gives no entry, but its weight stays in the divisor: berry is 6 / 5 = 1.2,
  // where leaving it out would give 6 / 4 = 1.5.
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_EQ(weights[0].first, "berry");
  EXPECT_FLOAT_EQ(weights[0].second, 1.2f);
  EXPECT_EQ(weights[1].first, "leaf");
  EXPECT_FLOAT_EQ(weights[1].second, 0.4f);
}

TEST_F(FamilyWeights, WhichGeneratorsOfTheBoardCount) {
  Item("bush_3", "bush", 3, "(berry_0:1):1");
  Item("bush_5", "bush", 5, "(berry_1:1):1");
  // Same tier as bush_5 but worth 4 a tap instead of 2, so the result shows which of the two was
  // taken.
  Item("bush_5b", "bush", 5, "(berry_2:1):1");
  Item("tree_0", "tree", 0, "(leaf_0:1):1");
  Item("chest_0", "chest", 0, "(leaf_2:1):1")->AddCustomProperty<RewardCustomProperty>();
  Item("limited_0", "limited", 0, "(leaf_1:1):1")->drawAmount = "3";
  Item("hive_0", "hive", 0, "(berry_3:1):1")->autoGeneratorSequenceDefinition = "(leaf_1:1):1";
  struct Case {
    const char* name;
    std::vector<const char*> generators;
    Weights expected;
  };
  const std::vector<Case> cases = {
      {"the highest tier of a family", {"bush_3", "bush_5", "tree_0"}, {{"berry", 2.0f}, {"leaf", 1.0f}}},
      {"the first of equal tiers", {"bush_5", "bush_5b"}, {{"berry", 2.0f}}},
      {"a lower tier seen later changes nothing", {"bush_5", "bush_3"}, {{"berry", 2.0f}}},
      {"reward boxes and draw limits count nothing", {"chest_0", "limited_0"}, {}},
  };
  for (const Case& test : cases) {
    // The board carries over between cases, so generators of the previous case have to go first.
    board.clear();
    for (const char* id : test.generators) PutGenerator(id);
    EXPECT_EQ(Read(), test.expected) << test.name;
  }

  // An automatic generator counts only when allowed, and its passive sequence only when allowed too.
  board.clear();
  Put("hive_0", false, true);
  EXPECT_EQ(Read(), Weights{}) << "automatic generators off";
  // The setting stays on for the last read, which adds the passive sequence: berry_3 gives 8 from
  // the main one and leaf_1 gives 2 from the passive one.
  config.allowAutoGeneratorFamilies = true;
  EXPECT_EQ(Read(), (Weights{{"berry", 8.0f}})) << "automatic generators on";
  config.allowPassiveGeneratedItems = true;
  EXPECT_EQ(Read(), (Weights{{"berry", 8.0f}, {"leaf", 2.0f}})) << "passive sequences on";
}

TEST_F(FamilyWeights, FamiliesHoldingGeneratorsAreWeightedOnlyWhenAllowed) {
  Item("sapling_0", "sapling", 0);
  // Only this tier has a sequence, yet the whole sapling family counts as holding generators,
  // including the sapling_0 that the bush drops.
  Item("sapling_1", "sapling", 1, "(leaf_0:1):1");
  Item("bush_0", "bush", 0, "(sapling_0:1,berry_0:1):1");
  PutGenerator("bush_0");
  // The barred sapling still takes its share of the draws, so berry gets 1 / 2 and not 1.
  EXPECT_EQ(Read(), (Weights{{"berry", 0.5f}}));
  config.allowGeneratorsAndParts = true;
  EXPECT_EQ(Read(), (Weights{{"sapling", 0.5f}, {"berry", 0.5f}}));
}

TEST_F(FamilyWeights, AFamilyFromSeveralGeneratorsTakesTheFirstGeneratorsWeight) {
  Item("bush_0", "bush", 0, "(berry_0:1):1");
  Item("tree_0", "tree", 0, "(berry_2:1,leaf_0:1):1");
  PutGenerator("bush_0");
  PutGenerator("tree_0");
  // The tree would price berry at 4 / 2 = 2, but the bush was put on the board first and its 1.0
  // stands: weights are neither summed nor raised to the higher one. The tree still supplies leaf,
  // at 1 / 2.
  EXPECT_EQ(Read(), (Weights{{"berry", 1.0f}, {"leaf", 0.5f}}));
}

TEST_F(FamilyWeights, ASequenceThatDoesNotReadPricesNothingAndIsLogged) {
  // The closing parenthesis and the count after it are missing. This generator is left out with
  // one error naming its id, while the tree is still priced.
  Item("bush_0", "bush", 0, "(berry_0:1");
  Item("tree_0", "tree", 0, "(leaf_0:1):1");
  PutGenerator("bush_0");
  PutGenerator("tree_0");
  EXPECT_EQ(Read(), (Weights{{"leaf", 1.0f}}));
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("bush_0"), std::string::npos);
}

class ObjectiveCosts : public FamilyWeights {
 protected:
  void SetUp() override {
    FamilyWeights::SetUp();
    Family("gold", 3);
    Family("stone", 3);
    // berry 2.0, leaf 0.5 per tap.
    Item("bush_0", "bush", 0, "(berry_2:1,leaf_0:1):1");
    PutGenerator("bush_0");
  }
  std::vector<std::pair<std::string, float>> Costs() {
    // Built in order of dependence: weights from the parameters, costs from both. They are members
    // so that a test can go on to query costs_ after this call returns.
    parameters_ = std::make_unique<MissionGeneratorParameters>(Parameters());
    weights_ = std::make_unique<FamilyWeightsModel>(*parameters_);
    weights_->Initialize();
    costs_ = std::make_unique<ActiveObjectiveEnergyCostsModel>(*parameters_, *weights_);
    costs_->Initialize(Objectives());
    return costs_->DescendingOrderedFamilyCosts();
  }

  std::unique_ptr<FamilyWeightsModel> weights_;
  std::unique_ptr<ActiveObjectiveEnergyCostsModel> costs_;
};

TEST_F(ObjectiveCosts, OpenObjectivesCostTheirWholeAmount) {
  Put("berry_2");
  Put("leaf_1");
  Put("leaf_1");
  // 3 x berry_2 with one held: 4 / 2 x 3; the two leaf_1 asked for are on the board; stone has no price.
  Objective({{"berry_2", 3}, {"leaf_1", 2}, {"stone_1", 5}});
  // 1 x leaf_2: 4 / 0.5.
  Objective({{"leaf_2", 1}});
  // Holding one of three berry_2 gives no discount, while a fully held request costs nothing:
  // pricing the two leaf_1 as well would add 2 / 0.5 x 2 = 8 and put leaf at 16.
  EXPECT_EQ(Costs(), (std::vector<std::pair<std::string, float>>{{"leaf", 8.0f}, {"berry", 6.0f}}));
  EXPECT_EQ(costs_->GetHighestEnergyCostObjectiveFamily(), "leaf");
  EXPECT_EQ(costs_->GetLowestEnergyCostObjectiveFamily(), "berry");
  EXPECT_EQ(costs_->GetTopHighestEnergyCostingMissionFamilies(1).GetAllFamilies(),
            std::vector<std::string>{"leaf"});
}

TEST_F(ObjectiveCosts, ARewardModifierFamilyIsPricedWithATenth) {
  config.rewardFamilyModifiers = {{"gold", 2.0f}};
  Objective({{"gold_1", 1}, {"stone_1", 1}});
  // No generator yields gold, so its modifier entry gives it a weight of 0.1: gold_1 is worth 2,
  // and 2 / 0.1 = 20. The modifier's own 2.0 does not enter, and stone, with neither source, is
  // left out.
  EXPECT_EQ(Costs(), (std::vector<std::pair<std::string, float>>{{"gold", 20.0f}}));
}

TEST_F(ObjectiveCosts, EqualCostsKeepTheOrderTheyCameInAndNoCostsGiveNoFamily) {
  EXPECT_TRUE(Costs().empty());
  EXPECT_EQ(costs_->GetLowestEnergyCostObjectiveFamily(), "");
  EXPECT_EQ(costs_->GetHighestEnergyCostObjectiveFamily(), "");
  // berry_1 costs 2 / 2 x 2 = 2 and leaf_0 1 / 0.5 = 2.
  Objective({{"berry_1", 2}, {"leaf_0", 1}});
  EXPECT_EQ(Costs(), (std::vector<std::pair<std::string, float>>{{"berry", 2.0f}, {"leaf", 2.0f}}));
  // On a tie the lowest family is the last of the list, not the first.
  EXPECT_EQ(costs_->GetLowestEnergyCostObjectiveFamily(), "leaf");
}

TEST(GeneratorCalculations, PricesAtTheirEdges) {
  using Calc = GeneratorCalculationsHelper;
  // Arguments are tier, amount and weight. Tier -1 is worth a half, tier 6 costs 64 / 1.2, and a
  // negative amount gives 0 instead of negative energy.
  EXPECT_FLOAT_EQ(Calc::GetEnergyFor(-1, 1, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(Calc::GetEnergyFor(6, 1, 1.2f), 53.333332f);
  EXPECT_FLOAT_EQ(Calc::GetEnergyFor(2, -3, 1.0f), 0.0f);
  // 64 energy at weight 1.2 buys 76.8 of worth, or 2.4 items of tier 5 at 32 each, which gives 2.
  // The amount does not fall below 1, even for energy that is not a number.
  EXPECT_EQ(Calc::GetAmountFor(5, 64.0f, 1.2f), 2);
  EXPECT_EQ(Calc::GetAmountFor(9, 1.0f, 1.0f), 1);
  EXPECT_EQ(Calc::GetAmountFor(0, std::nanf(""), 1.0f), 1);
  // The tier is found from the worth per item: 76.8 lies between 64 and 128, giving tier 6, and 64
  // shared by two items gives 32, tier 5. A worth below 1 ends at tier 0.
  EXPECT_EQ(Calc::GetTierFor(1, 64.0f, 1.2f), 6);
  EXPECT_EQ(Calc::GetTierFor(2, 64.0f, 1.0f), 5);
  EXPECT_EQ(Calc::GetTierFor(1, 0.3f, 1.0f), 0);
  for (float energy : {0.0f, -8.0f, std::nanf(""), std::numeric_limits<float>::infinity()})
    EXPECT_EQ(Calc::GetTierFor(1, energy, 1.0f), 0) << energy;
}

}  // namespace
}  // namespace hollin
