/*
 * Fills in the three costly values of a record on first request and stores them in the record, so
 * later calls return the stored answer even if the item's state has changed since.
 */
#include "merge_board/lookups/inventory_slot_item_info.h"

#include <cmath>

#include "merge_board/items/merge_item_service.h"

namespace hollin {

bool InventorySlotItemInfo::IsDisposable() {
  if (isDisposable == LazyBool::None) {
    // The flags are tested first, so the rule isn't run for a bubbled or locked item. A missing
    // rule is stored as False, not left open.
    const bool disposable = !isInBubble && !isLocked && canBeDisposed != nullptr && *canBeDisposed &&
                            (*canBeDisposed)(*slot->Item());
    isDisposable = disposable ? LazyBool::True : LazyBool::False;
  }
  return isDisposable == LazyBool::True;
}

float InventorySlotItemInfo::CooldownTime() {
  // Not-a-number marks "not computed" because 0 is a real answer; it never equals itself, hence
  // isnan instead of a comparison.
  if (std::isnan(cooldownTime)) {
    cooldownTime =
        mergeItemService != nullptr
            ? static_cast<float>(mergeItemService->GetGeneratorCooldownTime(*slot->Item()).secondsLeft)
            : 0.0f;
  }
  return cooldownTime;
}

bool InventorySlotItemInfo::IsGeneratorUsedForActiveMission() {
  if (isGeneratorUsedForActiveMission == LazyBool::None) {
    const bool used = isGenerator && mergeItemService != nullptr &&
                      mergeItemService->IsGeneratorUsedForAnyActiveMission(*slot->Item());
    isGeneratorUsedForActiveMission = used ? LazyBool::True : LazyBool::False;
  }
  return isGeneratorUsedForActiveMission == LazyBool::True;
}

}  // namespace hollin
