// The modules of the move chain.
#include <algorithm>

#include "merge_engine/configs/properties/unmerge_booster_property.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/modules/move_module.h"
#include "merge_engine/modules/unmerge_booster_module.h"

namespace hollin {

// Refuses an empty source, so Process can read the item of slotA without a test. Dropping a slot's
// item back on the same slot is no move.
bool MoveModule::IsApplicable(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) {
  return !slotA->IsEmpty() && slotA != slotB;
}

std::shared_ptr<MoveResult> MoveModule::Process(const InventorySlotPtr& slotA,
                                                const InventorySlotPtr& slotB) {
  // Inactive slots keep what they hold but take nothing new, in either direction of a swap.
  bool moves = MergeItemExtensions::IsMovable(slotA->Item()) && slotB->isActive &&
               (slotB->IsEmpty() || (MergeItemExtensions::IsMovable(slotB->Item()) && slotA->isActive));
  // A forbidden move still gives a result, marked Invalid, and not null, so the chain stops here.
  return std::make_shared<MoveResult>(moves ? MoveResult::MoveState::Moved : MoveResult::MoveState::Invalid,
                                      slotA, slotB);
}

// Needs items in both slots, because Process dereferences them. It does not ask whether the target
// can be split: that answer comes as a status.
bool UnmergeBoosterModule::IsApplicable(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) {
  return slotA != slotB && !slotA->IsEmpty() && !slotB->IsEmpty() &&
         slotA->Item()->ItemConfig()->HasCustomProperty<UnmergeBoosterProperty>();
}

std::shared_ptr<MoveResult> UnmergeBoosterModule::Process(const InventorySlotPtr& slotA,
                                                          const InventorySlotPtr& slotB) {
  using Status = UnmergeBoosterResult::UnmergeBoosterStatus;
  const auto& booster = *slotA->Item()->ItemConfig()->GetCustomProperty<UnmergeBoosterProperty>();
  const MergeItemPtr& target = slotB->Item();
  const auto& excluded = booster.excludedFamilies;
  // Tier 0 has nothing below it, and a tier 3 target needs a tier 2 config in its family. The tier
  // test comes first, so the lookup never gets a negative tier.
  bool cannot =
      target->Tier() <= 0 || !MergeItemExtensions::IsUsable(target) ||
      std::find(excluded.begin(), excluded.end(), target->Family()) != excluded.end() ||
      engine_->ItemFactory().FindConfigByTypeAndTier(target->Family(), target->Tier() - 1) == nullptr;
  if (cannot)
    return std::make_shared<UnmergeBoosterResult>(Status::CannotUnmerge, *engine_, slotA, nullptr, slotB);
  // Available, not merely empty: an inactive slot never receives the second half.
  InventorySlotPtr nearest = ModuleUtilities::NearestAvailableSlot(engine_->GetInventory(), *slotB);
  if (nearest == nullptr)
    return std::make_shared<UnmergeBoosterResult>(Status::NoFreeSlots, *engine_, slotA, nullptr, slotB);
  // The arguments are the booster's slot, the free slot and the target's slot, in that order.
  return std::make_shared<UnmergeBoosterResult>(Status::Unmerged, *engine_, slotA, std::move(nearest), slotB);
}

}  // namespace hollin
