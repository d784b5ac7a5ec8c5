#pragma once
// The draws of a consumable-charged generator: the generator results, which also spend the charge
// (the component's drawIndex moves on) when applied.

#include "merge_engine/results/generator_trigger_result.h"

namespace hollin {

class ConsumableChargedGeneratorTriggerResult : public GeneratorTriggerResult {
 public:
  // A tap generator component on the same item, if any, keeps its progress.
  ConsumableChargedGeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator, Spawn spawn,
                                          InventorySlotPtr slot, bool costsEnergy);

 protected:
  void OnApply() override;
};

class PassiveConsumableChargedGeneratorTriggerResult : public AutoGeneratorTriggerResult {
 public:
  // An automatic generator component on the same item, if any, keeps its cooldown.
  PassiveConsumableChargedGeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator,
                                                 std::string templateId, bool locked, InventorySlotPtr slot);

 protected:
  void OnApply() override;
};

}  // namespace hollin
