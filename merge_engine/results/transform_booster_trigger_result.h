#pragma once
// A transform booster's tap: the items it upgrades to their next tier and the transformers it turns
// into their follow-up items.

#include <vector>

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/configs/item_config.h"
#include "merge_engine/results/booster_trigger_result.h"

namespace hollin {

class TransformBoosterTriggerResult : public BoosterTriggerResult {
 public:
  struct Upgrade {
    InventorySlotPtr slot;
    MergeItemPtr item;
    ItemConfigPtr into;
  };
  struct Transform {
    InventorySlotPtr slot;
    MergeItemPtr item;
  };

  TransformBoosterTriggerResult(MergeEngine& engine, MergeItemPtr booster, std::vector<Upgrade> upgrades,
                                std::vector<Transform> transforms);

  bool CanApplyTransformBooster() const { return !upgradedSlots_.empty() || !transformedSlots_.empty(); }
  const std::vector<InventorySlotPtr>& UpgradedInventorySlots() const { return upgradedSlots_; }
  const std::vector<InventorySlotPtr>& TransformedInventorySlots() const { return transformedSlots_; }

 protected:
  bool CanApply() const override { return CanApplyTransformBooster() && BoosterOnBoard(); }
  // Changes each slot that still holds the item Process saw there, then uses the booster.
  void OnApply() override;

 private:
  std::vector<Upgrade> upgrades_;
  std::vector<Transform> transforms_;
  std::vector<InventorySlotPtr> upgradedSlots_;
  std::vector<InventorySlotPtr> transformedSlots_;
};

}  // namespace hollin
