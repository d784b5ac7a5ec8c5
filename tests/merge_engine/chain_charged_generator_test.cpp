// Consumable-charged generators in the tap and automatic chains: a grill in slot 4 of a 3×2 board whose
// only free slot is 1 (slot 4's nearest), charged with 2 starting charges, 2 more per recharge cycle of
// 2 consumables.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/modules/auto_generator_module.h"
#include "merge_engine/modules/consumable_charged_generator_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/results/generator_trigger_result.h"

namespace hollin {
namespace {

struct ChargedCase {
  const char* name;
  bool passive;
  // Runs before the grill is placed; gets the grill's component to set its progress.
  std::function<void(testing::ChainGrid&, ConsumableChargedGeneratorComponent&)> setup;
  // When false, a result is still returned and applied, but it must leave the charges, the energy
  // and slot 1 as they were.
  bool canSpawn;
  const char* after;  // slot 1 after Apply
  int drawIndexAfter;
  // Starts from a full 100, so only the cases where energy is spent or drained need to give a
  // value.
  int energyAfter = 100;
};

void Nothing(testing::ChainGrid&, ConsumableChargedGeneratorComponent&) {}

// drawIndex counts the draws made so far. With 2 starting charges, index 2 means none are left
// until 2 consumables complete a cycle and add 2 more. The tap sequence wraps around: index 0
// gives wood_0, 1 gives stone_0 and 2 gives wood_0 again.
const ChargedCase CASES[] = {
    {"TapSpendsAStartingCharge", false, Nothing, true, "wood_0", 1},
    {"TapWalksTheTapSequence", false,
     [](testing::ChainGrid&, ConsumableChargedGeneratorComponent& c) { c.drawIndex = 1; }, true, "stone_0",
     2},
    {"TapWithoutChargesProducesNothing", false,
     [](testing::ChainGrid&, ConsumableChargedGeneratorComponent& c) { c.drawIndex = 2; }, false, "", 2},
    {"FedConsumablesGiveNewCharges", false,
     [](testing::ChainGrid&, ConsumableChargedGeneratorComponent& c) {
       c.drawIndex = 2;
       c.consumableAmount = 2;
     },
     true, "wood_0", 3},
    {"TapCostingEnergySpendsIt", false,
     [](testing::ChainGrid& g, ConsumableChargedGeneratorComponent&) {
       g.Config("grill")->costEnergy = true;
     },
     true, "wood_0", 1, 99},
    {"TapCostingEnergyNeverProducesAtZero", false,
     [](testing::ChainGrid& g, ConsumableChargedGeneratorComponent&) {
       g.Config("grill")->costEnergy = true;
       g.energy.ConsumeEnergy(100);
     },
     false, "", 0, 0},
    {"TapOnAFullBoardProducesNothing", false,
     [](testing::ChainGrid& g, ConsumableChargedGeneratorComponent&) { g.Put(1, "stone_1"); }, false,
     "stone_1", 0},
    {"PassiveDrawsFromTheAutomaticSequence", true, Nothing, true, "wood_1", 1},
    {"PassiveWithoutChargesProducesNothing", true,
     [](testing::ChainGrid&, ConsumableChargedGeneratorComponent& c) { c.drawIndex = 2; }, false, "", 2},
};

class ChargedGenerator : public ::testing::TestWithParam<ChargedCase> {
 protected:
  void SetUp() override {
    grid.engine.SeedRandom(9);
    auto& tap = grid.engine.TriggerProcessorCollection();
    tap.AddModule<GeneratorModule>(grid.engine);
    // The flag picks the form this instance handles: false for tapped generators, true for passive
    // ones. The plain generator module stands before it in this chain, so that module has to pass
    // over charged generators by itself.
    tap.AddModule<ConsumableChargedGeneratorModule>(grid.engine, false);
    auto& automatic = grid.engine.AutoProcessorCollection();
    automatic.AddModule<ConsumableChargedGeneratorModule>(grid.engine, true);
    automatic.AddModule<AutoGeneratorModule>(grid.engine);

    auto config = grid.Add("grill", "grill", 0);
    // The two sequences share no item, so what lands in slot 1 shows which of them was drawn from.
    config->sequenceDefinition = "wood_0:1,stone_0:1";
    config->autoGeneratorSequenceDefinition = "wood_1:1";
    auto& property = config->AddCustomProperty<ConsumableChargedGeneratorProperty>();
    property.consumableId = "chili";
    property.amountForRechargeCycle = 2;
    property.amountIncreaseForRechargeCycle = 1;
    property.rechargesPerCycle = 2;
    property.startingCharges = 2;
    // Decides which of the two chains may produce from the grill; the other one has to decline it.
    property.isPassiveGenerator = GetParam().passive;
    // Leaves slot 1 as the only place for an output, with slot 4 kept for the grill, so each case
    // can check a single known slot.
    for (int i : {0, 2, 3, 5}) grid.Put(i, "stone_0");
  }
  testing::ChainGrid grid;
};

TEST_P(ChargedGenerator, SpendsChargesNotTheGeneratorsOtherProgress) {
  const ChargedCase& c = GetParam();
  // A stand-alone component for the setup to write to, since the grill doesn't exist yet. Only
  // drawIndex and consumableAmount are copied over afterwards; a case that sets another field
  // needs it copied here too.
  ConsumableChargedGeneratorComponent progress;
  // Must run before the grill is placed, as a case may change its configuration, use up the energy
  // or block slot 1.
  c.setup(grid, progress);
  MergeItemPtr grill = grid.Put(4, "grill");
  auto& component = grill->AddComponent<ConsumableChargedGeneratorComponent>();
  component.drawIndex = progress.drawIndex;
  component.consumableAmount = progress.consumableAmount;
  // The plain generator modules must not produce from a charged generator that also carries their
  // components, and those components keep what they held.
  grill->AddComponent<GeneratorComponent>().index = 7;
  grill->AddComponent<AutoGeneratorComponent>();

  auto& chain = c.passive ? grid.engine.AutoProcessorCollection() : grid.engine.TriggerProcessorCollection();
  auto& other = c.passive ? grid.engine.TriggerProcessorCollection() : grid.engine.AutoProcessorCollection();
  // Covers the plain module in the other chain as well: the grill carries that module's component
  // and must still be declined.
  EXPECT_EQ(other.Process(grill), nullptr) << "the other form applied";
  std::shared_ptr<TriggerResult> result = chain.Process(grill);
  ASSERT_NE(result, nullptr);
  if (c.passive) {
    auto passive = std::dynamic_pointer_cast<AutoGeneratorTriggerResult>(result);
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->CanSpawn(), c.canSpawn);
  } else {
    auto tap = std::dynamic_pointer_cast<GeneratorTriggerResult>(result);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->CanSpawn(), c.canSpawn);
  }
  // Applied in the cases that can't spawn too, which shows that a refused draw spends neither a
  // charge nor energy.
  result->Apply();
  EXPECT_EQ(grid.Snapshot()[1], c.after);
  EXPECT_EQ(component.drawIndex, c.drawIndexAfter);
  EXPECT_EQ(grid.energy.currentEnergy(), c.energyAfter);
  // The value set before the tap is still there, so the draw was counted only in the charged
  // component.
  EXPECT_EQ(grill->GetComponent<GeneratorComponent>()->index, 7);
  // The grill stays in its slot even when the draw used its last charge, ready to be fed again.
  EXPECT_EQ(grid.At(4), grill);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChargedGenerator, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollin
