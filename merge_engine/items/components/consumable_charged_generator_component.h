#pragma once
// A generator that gains charges from the consumables fed into it. The recharge rules come from the
// config's ConsumableChargedGeneratorProperty; this component keeps the item's own progress.

#include <cstdint>

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class ConsumableChargedGeneratorProperty;

// The progress towards the next recharge cycle.
struct CycleChargeInfoResult {
  // Consumables gathered beyond the completed cycles.
  int64_t gathered = 0;
  // Consumables the next cycle needs in all.
  int64_t needed = 0;

  friend bool operator==(const CycleChargeInfoResult&, const CycleChargeInfoResult&) = default;
};

class ConsumableChargedGeneratorComponent : public AMergeItemComponent<ConsumableChargedGeneratorComponent> {
 public:
  int consumableAmount = 0;
  int drawIndex = 0;

  // Charges = startingCharges + completed cycles × rechargesPerCycle − drawIndex, not below 0.
  static int64_t Charges(const ConsumableChargedGeneratorProperty& property, int consumables, int drawIndex);
  static bool HasCharges(const ConsumableChargedGeneratorProperty& property, int consumables, int drawIndex);
  static CycleChargeInfoResult CycleChargeInfo(const ConsumableChargedGeneratorProperty& property,
                                               int consumables, int drawIndex);

  // The same for this item's own amounts.
  bool HasCharges(const ConsumableChargedGeneratorProperty& property) const;
  CycleChargeInfoResult CycleChargeInfo(const ConsumableChargedGeneratorProperty& property) const;

  PLATFORM_RECORD(ConsumableChargedGeneratorComponent, consumableAmount, drawIndex)
};

}  // namespace hollin
