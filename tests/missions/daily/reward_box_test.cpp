// The reward box of a daily mission: its family, its energy after the token rule, the items drawn for
// that energy, and its record; the sequence text reads back through the merge engine's sequence.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "merge_engine/sequences/item_sequence.h"
#include "missions/daily/active_objective_energy_costs_model.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/mission_reward_generator.h"
#include "tests/missions/daily/daily_generator_fixture.h"

namespace hollin {
namespace {

class RewardBox : public testing::DailyGeneratorFixture {
 protected:
  void SetUp() override {
    DailyGeneratorFixture::SetUp();
    Family("berry", 4);
    Family("leaf", 2);
  }
  MissionRewardGenerator& Prepare(FamiliesData finalized = {}, float energy = 0) {
    parameters_ = std::make_unique<MissionGeneratorParameters>(Parameters());
    weights_ = std::make_unique<FamilyWeightsModel>(*parameters_);
    weights_->Initialize();
    costs_ = std::make_unique<ActiveObjectiveEnergyCostsModel>(*parameters_, *weights_);
    costs_->Initialize(Objectives());
    generator_ = std::make_unique<MissionRewardGenerator>(*parameters_, scripted.random, scripted);
    generator_->Initialize(*weights_, *costs_, std::move(finalized), energy);
    return *generator_;
  }
  std::string Sequence(const std::string& family, float energy) {
    const std::string sequence = Prepare().GetItemSequence(family, energy);
    EXPECT_TRUE(scripted.random.ranges.empty()) << "draws left over";
    return sequence;
  }

  DailyMissionDefinitionConfig definition;
  std::unique_ptr<MissionGeneratorParameters> parameters_;
  std::unique_ptr<FamilyWeightsModel> weights_;
  std::unique_ptr<ActiveObjectiveEnergyCostsModel> costs_;
  std::unique_ptr<MissionRewardGenerator> generator_;
};

TEST_F(RewardBox, TheTokensComeOutOfTheBoxOnlyWhenEnoughIsLeft) {
  // 53.33 x 0.75 = 40; 40 - 31 < 30, so no token and the box keeps it all.
  EXPECT_NEAR(Prepare({}, 53.333332f).GetBoxEnergy(definition), 40.0f, 0.001f);
  // 128 x 0.75 = 96; 96 - 31 = 65.
  EXPECT_FLOAT_EQ(Prepare({}, 128).GetBoxEnergy(definition), 65.0f);
  definition.tokenRewardAmount = 2;
  definition.refundEnergyPercent = 0.8f;
  EXPECT_NEAR(Prepare({}, 128).GetBoxEnergy(definition), 40.4f, 0.001f);
}

TEST_F(RewardBox, ItemsAreDrawnUntilTheEnergyIsSpentTheLastSizedToTheRest) {
  Item("bush_0", "bush", 0, "(berry_0:1):1");  // berry weighs 1
  PutGenerator("bush_0");
  struct Case {
    const char* name;
    float energy;
    std::vector<int> tiers;
    std::string sequence;
  };
  const std::vector<Case> cases = {
      // 4 + 4, then 2 left: a drawn tier 2 is too dear, the last item is tier 1.
      {"the last item fits the rest", 10, {2, 2, 2}, "(berry_2:1,berry_2:1,berry_1:1):1"},
      {"the energy spent exactly", 3, {0, 1}, "(berry_0:1,berry_1:1):1"},
      {"a rest below one tier-0 item still gets one", 0.5f, {1}, "(berry_0:1):1"},
      {"no energy, no box", 0, {}, ""},
  };
  for (const Case& test : cases) {
    scripted.random.ranges.assign(test.tiers.begin(), test.tiers.end());
    EXPECT_EQ(Sequence("berry", test.energy), test.sequence) << test.name;
  }

  // With weight 1.2 the worked example's 40 energy buys 12 (all tier 2) to 48 (all tier 0) items; single
  // precision leaves a remainder of a millionth, which still buys one last tier-0 item.
  board.clear();
  Item("vine_0", "vine", 0, "(berry_0:2,berry_2:1,none:2):1");
  PutGenerator("vine_0");
  for (int tier : {0, 2}) {
    scripted.random.ranges.assign(60, tier);
    const std::string sequence = Prepare().GetItemSequence("berry", 40);
    const auto count = std::count(sequence.begin(), sequence.end(), ':') - 1;
    EXPECT_EQ(count, tier == 0 ? 49 : 13) << sequence;
    EXPECT_NE(sequence.find(",berry_0:1):1"), std::string::npos) << sequence;
    scripted.random.ranges.clear();
  }
}

TEST_F(RewardBox, AModifierDividesTheEnergyAndAMissingTierFallsToTheNextLower) {
  Item("bush_0", "bush", 0, "(berry_0:1):1");
  PutGenerator("bush_0");
  config.rewardFamilyModifiers = {{"berry", 2.0f}};
  // 10 / 2 = 5: 4, then 1 left.
  scripted.random.ranges = {2, 2};
  EXPECT_EQ(Sequence("berry", 10), "(berry_2:1,berry_0:1):1");

  // A family without tier 1: a drawn 1 takes tier 0; a family without tier 0 has no box at all.
  Item("moss_0", "moss", 0);
  Item("moss_2", "moss", 2);
  Item("stone_1", "stone", 1);
  Item("stone_2", "stone", 2);
  scripted.random.ranges = {1, 2};
  EXPECT_EQ(Sequence("moss", 5), "(moss_0:1,moss_2:1):1");
  ClearLogs();
  scripted.random.ranges = {0};
  EXPECT_EQ(Sequence("stone", 5), "");
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{
                "Could not find an itemConfig with family: stone and tier: 0. This should not happen"});
}

TEST_F(RewardBox, TheBoxFamilyComesFromTheObjectivesElseFromTheFamiliesNotAskedFor) {
  Item("bush_0", "bush", 0, "(berry_0:1,leaf_0:1):1");
  PutGenerator("bush_0");
  config.rewardFamilyModifiers = {{"gold", 1.0f}, {"leaf", 1.0f}};
  // Without objectives: a draw over berry (not asked for), then gold and leaf from the modifiers.
  scripted.random.ranges = {1};
  EXPECT_EQ(Prepare(FamiliesData({"leaf"})).GetRewardFamily(), "gold");
  scripted.random.ranges = {2};
  EXPECT_EQ(Prepare(FamiliesData({"leaf"})).GetRewardFamily(), "leaf");
  // Nothing outside the asked families and no modifiers: the first asked family.
  config.rewardFamilyModifiers.clear();
  EXPECT_EQ(Prepare(FamiliesData({"berry", "leaf"})).GetRewardFamily(), "berry");
  // An open objective decides, with no draw.
  Objective({{"leaf_2", 3}});
  EXPECT_EQ(Prepare(FamiliesData({"berry"})).GetRewardFamily(), "leaf");
}

TEST_F(RewardBox, TheBoxRecordCarriesTwoRandomNumbersAndASequenceTheEngineReadsBack) {
  Item("bush_0", "bush", 0, "(berry_0:1):1");
  PutGenerator("bush_0");
  definition.tokenRewardAmount = 0;
  scripted.ids = {0x80000000u, 7};
  // The family draw (berry alone), then the tiers.
  scripted.random.ranges = {0, 0, 2, 1, 2};
  auto box = Prepare({}, 12).GenerateItemBoxReward(definition);
  ASSERT_TRUE(box.has_value());
  ASSERT_EQ(box->ItemAmounts().size(), 1u);
  const auto& [item, amount] = *box->ItemAmounts().begin();
  EXPECT_EQ(amount, 1);
  EXPECT_EQ(item->id, "daily_mission_item_reward_box_2147483648");
  EXPECT_EQ(item->family, "DailyMissionRewardBox%berry%7");
  // 9 energy: 1 + 4 + 2, then 2 left is one tier-1 item.
  EXPECT_EQ(item->sequenceDefinition, "(berry_0:1,berry_2:1,berry_1:1,berry_1:1):1");
  ItemSequence sequence;
  sequence.Initialize(item->sequenceDefinition);
  std::vector<std::string> drawn;
  for (int i = 0; i < sequence.SequenceSize(); ++i) drawn.push_back(sequence.IdAt(i));
  EXPECT_EQ(drawn, (std::vector<std::string>{"berry_0", "berry_2", "berry_1", "berry_1"}));

  // The game's numbers: two separate draws.
  GameMissionRandomFactory game;
  scripted.random.ranges = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  MissionRewardGenerator real(*parameters_, scripted.random, game);
  real.Initialize(*weights_, *costs_, {}, 12);
  const auto gameBox = real.GenerateItemBoxReward(definition);
  ASSERT_TRUE(gameBox.has_value());
  const GeneratedMissionItemData& record = *gameBox->ItemAmounts().begin()->first;
  const std::string idNumber = record.id.substr(std::string("daily_mission_item_reward_box_").size());
  const std::string familyNumber = record.family.substr(record.family.rfind('%') + 1);
  EXPECT_NE(idNumber, familyNumber);
  EXPECT_EQ(idNumber.find_first_not_of("0123456789"), std::string::npos) << idNumber;
}

}  // namespace
}  // namespace hollin
