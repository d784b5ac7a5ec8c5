// The recharge cycles of a consumable-charged generator: cycle c costs A + (c − 1)·I consumables and
// grants rechargesPerCycle charges.

#include <gtest/gtest.h>

#include <cstdint>

#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine_fixtures.h"

namespace hollin {
namespace {

// Checks the cycle arithmetic of a consumable-charged generator against a table of worked cases
// and against a plain counting loop. Property builds the configs; the table reads charges and
// progress through the component, while the rule tests call CompletedCycles directly. Charges in
// the table are the starting charges plus completed cycles times recharges, less the draws,
// floored at 0: at a flat cost of 10, 35 consumables with 2 recharges, 1 starting charge and 2
// draws give 1 + 3·2 − 2 = 5.
ConsumableChargedGeneratorProperty Property(int a, int i, int recharges = 1, int starting = 0) {
  ConsumableChargedGeneratorProperty property;
  property.amountForRechargeCycle = a;
  property.amountIncreaseForRechargeCycle = i;
  property.rechargesPerCycle = recharges;
  property.startingCharges = starting;
  return property;
}

// Cycle by cycle, the way a designer would count it.
int64_t CountCycles(int a, int i, int64_t consumables) {
  int64_t cycles = 0;
  int64_t spent = 0;
  // Returns only once the running total outgrows the consumables, so callers need a positive flat
  // cost or a positive increase; A = 0 with I = 0 would loop forever.
  while (true) {
    const int64_t next = a + cycles * i;
    // Compared before spending, so a total met exactly still counts: with A = 10 and I = 5, 25
    // consumables give 2 cycles and 24 give 1.
    if (spent + next > consumables) return cycles;
    spent += next;
    ++cycles;
  }
}

struct CycleCase {
  int a, i, recharges, starting, consumables, drawIndex;
  int64_t charges;
  // What is left after paying the completed cycles, and the full cost of the next one.
  int64_t gathered, needed;
};

class ConsumableChargedCycles : public ::testing::TestWithParam<CycleCase> {};

TEST_P(ConsumableChargedCycles, ChargesAndProgressFollowTheCycleCosts) {
  const CycleCase& c = GetParam();
  const auto property = Property(c.a, c.i, c.recharges, c.starting);
  ConsumableChargedGeneratorComponent component;
  component.consumableAmount = c.consumables;
  component.drawIndex = c.drawIndex;

  EXPECT_EQ(ConsumableChargedGeneratorComponent::Charges(property, c.consumables, c.drawIndex), c.charges);
  EXPECT_EQ(component.HasCharges(property), c.charges > 0);
  EXPECT_EQ(component.CycleChargeInfo(property), (CycleChargeInfoResult{c.gathered, c.needed}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConsumableChargedCycles,
    ::testing::Values(
        // Flat cost 10: costs 10, 20, 30 in all.
        CycleCase{10, 0, 2, 1, 0, 0, 1, 0, 10}, CycleCase{10, 0, 2, 1, 9, 0, 1, 9, 10},
        CycleCase{10, 0, 2, 1, 10, 0, 3, 0, 10}, CycleCase{10, 0, 2, 1, 35, 2, 5, 5, 10},
        // Rising cost 10, 15, 20, 25: totals 10, 25, 45, 70.
        CycleCase{10, 5, 1, 0, 24, 0, 1, 14, 15}, CycleCase{10, 5, 1, 0, 25, 0, 2, 0, 20},
        CycleCase{10, 5, 1, 0, 69, 0, 3, 24, 25}, CycleCase{10, 5, 1, 0, 70, 1, 3, 0, 30},
        // A free first cycle, then 4, 8: totals 0, 4, 12.
        CycleCase{0, 4, 1, 0, 0, 0, 1, 0, 4}, CycleCase{0, 4, 1, 0, 11, 0, 2, 7, 8},
        // Charges never go below 0 however often it was drawn.
        CycleCase{10, 0, 1, 1, 0, 5, 0, 0, 10},
        // Cycles that cost nothing count as none (and the config error is logged, below).
        CycleCase{0, 0, 3, 2, 1000, 0, 2, 1000, 0}, CycleCase{5, -1, 3, 2, 1000, 1, 1, 1000, 5}));

TEST(ConsumableChargedCyclesRule, ClosedFormMatchesCountingCycleByCycle) {
  // A negative first cost makes the total dip before it climbs: A = −3, I = 1, n = 0 runs −3, −5,
  // −6, −6, −5, −3, 0, which is 7 cycles.
  for (int a = -3; a <= 7; ++a) {
    for (int i = 1; i <= 5; ++i) {
      const auto property = Property(a, i);
      for (int n = 0; n <= 300; ++n) {
        ASSERT_EQ(property.CompletedCycles(n), CountCycles(a, i, n)) << "A=" << a << " I=" << i << " n=" << n;
      }
    }
  }
  // The flat cost stands apart from the grid, where I = 0 would meet costs of 0 or less and
  // CountCycles would not return.
  const auto flat = Property(7, 0);
  for (int n = 0; n <= 300; ++n) ASSERT_EQ(flat.CompletedCycles(n), CountCycles(7, 0, n)) << n;
}

TEST(ConsumableChargedCyclesRule, LargeAmountsStayExactInSixtyFourBits) {
  const auto property = Property(1, 1);
  // 63,245 cycles cost 1,999,996,635 and the next would pass the amount.
  EXPECT_EQ(property.CompletedCycles(2'000'000'000), CountCycles(1, 1, 2'000'000'000));
  // At a cost of 1 the answer is the amount itself, so no two-billion-step count is needed.
  EXPECT_EQ(Property(1, 0).CompletedCycles(2'147'483'647), 2'147'483'647);
}

TEST(ConsumableChargedCyclesRule, ZeroCostCyclesLogOneConfigErrorAndNeverLoop) {
  testing::LogRecorder log;
  const auto property = Property(0, 0, 3, 2);
  EXPECT_EQ(property.CompletedCycles(2'147'483'647), 0);
  EXPECT_EQ(property.CompletedCycles(5), 0);
  // Two calls on the same property, yet a single error.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.Mentions("amountForRechargeCycle"));
}

}  // namespace
}  // namespace hollin
