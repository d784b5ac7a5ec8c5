/*
 * Carries out a generator's decided production on the board: outputs are placed or queued first,
 * then the generator's own progress is written back. The next index and cooldown are computed
 * before the result is built, so applying it only copies them in. A refused result keeps a null
 * engine pointer and answers false from CanApply, which is what keeps OnApply away from that
 * pointer.
 */
#include "merge_engine/results/generator_trigger_result.h"

#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/modules/module_utilities.h"

namespace hollin {

GeneratorTriggerResult::GeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator, Spawn spawn,
                                               InventorySlotPtr slot, std::vector<ItemIdSlotPair> bonusItems,
                                               bool costsEnergy, int nextIndex, CooldownData nextCooldown,
                                               bool usedUp)
    : TriggerResult(std::move(generator)),
      canSpawn_(true),
      engine_(&engine),
      spawn_(std::move(spawn)),
      slot_(std::move(slot)),
      bonusItems_(std::move(bonusItems)),
      costsEnergy_(costsEnergy),
      nextIndex_(nextIndex),
      nextCooldown_(nextCooldown),
      usedUp_(usedUp) {
  for (const auto& bonus : bonusItems_) {
    // A bonus without a slot is bound for the queue, so bonusSlots_ can be shorter than
    // bonusItems_ and their indexes need not match.
    if (bonus.slot != nullptr) bonusSlots_.push_back(bonus.slot);
  }
}

void GeneratorTriggerResult::OnApply() {
  if (costsEnergy_) engine_->GetEnergyManager().ConsumeEnergy(1);
  ModuleUtilities::PlaceOrQueue(*engine_, spawn_.templateId, spawn_.locked, slot_);
  for (const auto& bonus : bonusItems_)
    ModuleUtilities::PlaceOrQueue(*engine_, bonus.templateId, false, bonus.slot);
  // The component may be absent, as when another kind of generator reuses this result; then there
  // is no progress to store.
  if (auto* component = TriggeredItem()->GetComponent<GeneratorComponent>()) {
    component->index = nextIndex_;
    component->cooldownData = nextCooldown_;
  }
  // Must stay last, because it takes the generator off the board, and the steps above still work
  // with it.
  if (usedUp_) ModuleUtilities::DespawnAndTransformInto(TriggeredItem(), *engine_);
}

AutoGeneratorTriggerResult::AutoGeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator,
                                                       std::vector<std::string> templateIds, bool locked,
                                                       std::vector<InventorySlotPtr> slots,
                                                       CooldownData nextCooldown)
    : TriggerResult(std::move(generator)),
      canSpawn_(true),
      engine_(&engine),
      templateIds_(std::move(templateIds)),
      locked_(locked),
      slots_(std::move(slots)),
      nextCooldown_(nextCooldown) {}

void AutoGeneratorTriggerResult::OnApply() {
  for (std::size_t i = 0; i < templateIds_.size(); ++i) {
    // Templates beyond the slot list are queued: with 3 templates and 2 slots, the third gets a
    // null slot.
    ModuleUtilities::PlaceOrQueue(*engine_, templateIds_[i], locked_,
                                  i < slots_.size() ? slots_[i] : nullptr);
  }
  if (auto* component = TriggeredItem()->GetComponent<AutoGeneratorComponent>()) {
    component->cooldownData = nextCooldown_;
  }
}

}  // namespace hollin
