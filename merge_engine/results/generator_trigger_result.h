#pragma once
// Results of the generator modules: one use of a tap generator, or one production of an automatic one.

#include <string>
#include <vector>

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/cooldowns/cooldown_data.h"
#include "merge_engine/results/item_id_slot_pair.h"
#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

class GeneratorTriggerResult : public TriggerResult {
 public:
  struct Spawn {
    // Created when the result is applied.
    std::string templateId;
    bool locked = false;
  };

  // A refused tap (cooldown running, no energy, no free slot).
  explicit GeneratorTriggerResult(MergeItemPtr generator) : TriggerResult(std::move(generator)) {}
  // `bonusItems`: the generator's bonus drops besides its output (a null slot queues the item).
  GeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator, Spawn spawn, InventorySlotPtr slot,
                         std::vector<ItemIdSlotPair> bonusItems, bool costsEnergy, int nextIndex,
                         CooldownData nextCooldown, bool usedUp);

  bool CanSpawn() const { return canSpawn_; }
  // Where the produced item goes.
  const InventorySlotPtr& Slot() const { return slot_; }
  // Where further produced items go (queued bonus items have no slot and are not listed).
  const std::vector<InventorySlotPtr>& BonusSlots() const { return bonusSlots_; }
  const std::vector<ItemIdSlotPair>& BonusItems() const { return bonusItems_; }
  const Spawn& SpawnedItem() const { return spawn_; }
  bool IsUsedUp() const { return usedUp_; }

 protected:
  bool CanApply() const override { return canSpawn_; }
  // Energy first, then the item (queued when its slot was taken meanwhile), then the progress, then
  // the used-up generator turns into its follow-up.
  void OnApply() override;

 private:
  bool canSpawn_ = false;
  MergeEngine* engine_ = nullptr;
  Spawn spawn_;
  InventorySlotPtr slot_;
  std::vector<ItemIdSlotPair> bonusItems_;
  std::vector<InventorySlotPtr> bonusSlots_;
  bool costsEnergy_ = false;
  int nextIndex_ = 0;
  CooldownData nextCooldown_;
  bool usedUp_ = false;
};

class AutoGeneratorTriggerResult : public TriggerResult {
 public:
  // Nothing to produce (cooldown running, or no free slot in reach).
  explicit AutoGeneratorTriggerResult(MergeItemPtr generator) : TriggerResult(std::move(generator)) {}
  AutoGeneratorTriggerResult(MergeEngine& engine, MergeItemPtr generator,
                             std::vector<std::string> templateIds, bool locked,
                             std::vector<InventorySlotPtr> slots, CooldownData nextCooldown);

  bool CanSpawn() const { return canSpawn_; }
  // The slots that receive the produced items, one each.
  const std::vector<InventorySlotPtr>& Slots() const { return slots_; }

 protected:
  bool CanApply() const override { return canSpawn_; }
  void OnApply() override;

 private:
  bool canSpawn_ = false;
  MergeEngine* engine_ = nullptr;
  std::vector<std::string> templateIds_;
  bool locked_ = false;
  std::vector<InventorySlotPtr> slots_;
  CooldownData nextCooldown_;
};

}  // namespace hollin
