#include "merge_engine/results/generator_trigger_result.h"

#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/modules/module_utilities.h"

namespace hollin {
namespace {

// Into the slot when it is still free, else into the queue: a produced item is never lost.
void Place(MergeEngine& engine, const std::string& templateId, bool locked, const InventorySlotPtr& slot) {
  MergeItemPtr item = engine.ItemFactory().Create(templateId);
  if (item == nullptr) return;
  if (locked) item->AddComponent<LockedComponent>();
  if (slot != nullptr && slot->IsAvailable()) {
    slot->SetItem(std::move(item));
  } else {
    engine.ItemQueue().Add(std::move(item));
  }
}

}  // namespace

GeneratorTriggerResult::GeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator, Spawn spawn,
                                               InventorySlotPtr slot,
                                               std::vector<InventorySlotPtr> bonusSlots, bool costsEnergy,
                                               int nextIndex, CooldownData nextCooldown, bool usedUp)
    : TriggerResult(std::move(generator)),
      canSpawn_(true),
      engine_(&engine),
      spawn_(std::move(spawn)),
      slot_(std::move(slot)),
      bonusSlots_(std::move(bonusSlots)),
      costsEnergy_(costsEnergy),
      nextIndex_(nextIndex),
      nextCooldown_(nextCooldown),
      usedUp_(usedUp) {}

void GeneratorTriggerResult::OnApply() {
  if (costsEnergy_) engine_->GetEnergyManager().ConsumeEnergy(1);
  Place(*engine_, spawn_.templateId, spawn_.locked, slot_);
  if (auto* component = TriggeredItem()->GetComponent<GeneratorComponent>()) {
    component->index = nextIndex_;
    component->cooldownData = nextCooldown_;
  }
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
    Place(*engine_, templateIds_[i], locked_, i < slots_.size() ? slots_[i] : nullptr);
  }
  if (auto* component = TriggeredItem()->GetComponent<AutoGeneratorComponent>()) {
    component->cooldownData = nextCooldown_;
  }
}

}  // namespace hollin
