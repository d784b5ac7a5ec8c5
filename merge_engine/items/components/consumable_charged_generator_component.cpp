/*
 * Derives a generator's charges and recharge progress from the consumables fed in, the draws taken
 * and the property's rules. Nothing derived is stored: the static methods compute from given
 * amounts, and the member overloads pass the item's own.
 */
#include "merge_engine/items/components/consumable_charged_generator_component.h"

#include <algorithm>

#include "merge_engine/configs/properties/consumable_charged_generator_property.h"

namespace hollin {

int64_t ConsumableChargedGeneratorComponent::Charges(const ConsumableChargedGeneratorProperty& property,
                                                     int consumables, int drawIndex) {
  const int64_t cycles = property.CompletedCycles(consumables);
  // With 2 starting charges, 2 completed cycles of 3 recharges each and 5 draws this is 2 + 6 - 5
  // = 3; with 9 draws it is -1, which becomes 0 below.
  const int64_t charges = property.startingCharges + cycles * property.rechargesPerCycle - drawIndex;
  return std::max<int64_t>(charges, 0);
}

bool ConsumableChargedGeneratorComponent::HasCharges(const ConsumableChargedGeneratorProperty& property,
                                                     int consumables, int drawIndex) {
  return Charges(property, consumables, drawIndex) > 0;
}

CycleChargeInfoResult ConsumableChargedGeneratorComponent::CycleChargeInfo(
    const ConsumableChargedGeneratorProperty& property, int consumables, int drawIndex) {
  (void)drawIndex;  // the cycle progress depends on the consumables alone
  const int64_t cycles = property.CompletedCycles(consumables);
  // Each completed cycle makes the next one dearer: with a first cycle of 10, an increase of 5 and
  // 2 cycles done, the next needs 10 + 2 * 5 = 20. If those 2 cycles cost 25, then 32 consumables
  // show 7 of 20.
  return CycleChargeInfoResult{
      consumables - property.CostOfCycles(cycles),
      property.amountForRechargeCycle + cycles * property.amountIncreaseForRechargeCycle};
}

bool ConsumableChargedGeneratorComponent::HasCharges(
    const ConsumableChargedGeneratorProperty& property) const {
  return HasCharges(property, consumableAmount, drawIndex);
}

CycleChargeInfoResult ConsumableChargedGeneratorComponent::CycleChargeInfo(
    const ConsumableChargedGeneratorProperty& property) const {
  return CycleChargeInfo(property, consumableAmount, drawIndex);
}

}  // namespace hollin
