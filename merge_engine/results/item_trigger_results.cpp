// The small tap and automatic results.
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/bubble_timeout_pop_trigger_result.h"
#include "merge_engine/results/consumable_charged_generator_trigger_result.h"
#include "merge_engine/results/consumable_trigger_result.h"
#include "merge_engine/results/time_lock_trigger_result.h"

namespace hollin {
namespace {

// What a charged generator that is also a tap or automatic generator keeps of that progress.
int TapIndexOf(const MergeItem& generator) {
  // Without a tap generator component the index falls back to 0.
  const auto* component = generator.GetComponent<GeneratorComponent>();
  return component != nullptr ? component->index : 0;
}
CooldownData TapCooldownOf(const MergeItem& generator) {
  // A generator with no tap component yields a default-constructed CooldownData instead of a null
  // dereference.
  const auto* component = generator.GetComponent<GeneratorComponent>();
  return component != nullptr ? component->cooldownData : CooldownData{};
}
CooldownData AutoCooldownOf(const MergeItem& generator) {
  const auto* component = generator.GetComponent<AutoGeneratorComponent>();
  return component != nullptr ? component->cooldownData : CooldownData{};
}

// A charge is spent by moving the draw index forward, not by lowering consumableAmount. Without
// the component nothing happens.
void SpendCharge(const MergeItemPtr& generator) {
  if (auto* charged = generator->GetComponent<ConsumableChargedGeneratorComponent>()) ++charged->drawIndex;
}

}  // namespace

// The engine is kept as a non-owning pointer, so it has to outlive the result.
ConsumableTriggerResult::ConsumableTriggerResult(MergeEngine& engine, MergeItemPtr consumable,
                                                 std::string consumableType, int consumableValue)
    : TriggerResult(std::move(consumable)),
      engine_(&engine),
      type_(std::move(consumableType)),
      value_(consumableValue) {}

// Every slot is scanned, and each generator whose consumableId equals type_ gets the full value.
// It is not divided: a value of 5 with two matching generators adds 5 to both.
void ConsumableTriggerResult::OnApply() {
  // The consumable is used up first, so the scan below works on the board as this call leaves it.
  ModuleUtilities::DespawnAndTransformInto(TriggeredItem(), *engine_);
  for (const auto& slot : engine_->GetInventory().Slots()) {
    const MergeItemPtr& item = slot->Item();
    if (item == nullptr) continue;
    auto* component = item->GetComponent<ConsumableChargedGeneratorComponent>();
    const auto* property = item->ItemConfig()->GetCustomProperty<ConsumableChargedGeneratorProperty>();
    // The amount lives in the component and the id to match in the config's property, so an item
    // lacking either is passed over.
    if (component != nullptr && property != nullptr && property->consumableId == type_) {
      component->consumableAmount += value_;
    }
  }
}

// The generator is passed on as a copy. The order in which arguments are evaluated is unspecified,
// so moving it could empty the pointer before TapIndexOf or TapCooldownOf dereferences it. For the
// same reason it must not be null.
ConsumableChargedGeneratorTriggerResult::ConsumableChargedGeneratorTriggerResult(
    MergeEngine& engine, MergeItemPtr generator, Spawn spawn, InventorySlotPtr slot, bool costsEnergy)
    : GeneratorTriggerResult(engine, generator, std::move(spawn), std::move(slot), {}, costsEnergy,
                             TapIndexOf(*generator), TapCooldownOf(*generator), false) {}

// The base performs the draw before the charge is counted. Apply runs this at most once per
// result, so one result spends one charge.
void ConsumableChargedGeneratorTriggerResult::OnApply() {
  GeneratorTriggerResult::OnApply();
  SpendCharge(TriggeredItem());
}

// Passes its single template and single slot as one-element braced lists. The generator is copied,
// not moved, because AutoCooldownOf reads it in the same argument list.
PassiveConsumableChargedGeneratorTriggerResult::PassiveConsumableChargedGeneratorTriggerResult(
    MergeEngine& engine, MergeItemPtr generator, std::string templateId, bool locked, InventorySlotPtr slot)
    : AutoGeneratorTriggerResult(engine, generator, {std::move(templateId)}, locked, {std::move(slot)},
                                 AutoCooldownOf(*generator)) {}

// Counts the charge after the base has applied, as the tapped variant does.
void PassiveConsumableChargedGeneratorTriggerResult::OnApply() {
  AutoGeneratorTriggerResult::OnApply();
  SpendCharge(TriggeredItem());
}

// No time is compared here, and CanApply is true unconditionally: whoever builds the result must
// have established that the lock has run out.
void TimeLockTriggerResult::OnApply() {
  TriggeredItem()->RemoveComponent<TimeLockComponent>();
}

BubbleTimeoutPopTriggerResult::BubbleTimeoutPopTriggerResult(MergeEngine& engine, MergeItemPtr bubble,
                                                             InventorySlotPtr slot,
                                                             std::string unopenedTemplateId)
    : TriggerResult(std::move(bubble)),
      engine_(&engine),
      slot_(std::move(slot)),
      unopenedTemplateId_(std::move(unopenedTemplateId)) {}

// Empties the slot before the newly created item is set, so the bubble is gone first. The slot is
// used without a null check and must be given.
void BubbleTimeoutPopTriggerResult::OnApply() {
  slot_->Clear();
  slot_->SetItem(engine_->ItemFactory().Create(unopenedTemplateId_));
}

}  // namespace hollin
