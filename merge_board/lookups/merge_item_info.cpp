/*
 * Checks an item against the description by requiring the same template id and then testing the
 * five states one after another, stopping at the first mismatch.
 */
#include "merge_board/lookups/merge_item_info.h"

#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

bool MergeItemInfo::Matches(const MergeItem& item) const {
  using E = MergeItemExtensions;
  // With ignore false and expected false, an item that has the state fails; with ignore true,
  // expected isn't looked at.
  const auto rule = [](bool ignore, bool expected, bool actual) { return ignore || expected == actual; };
  return item.TemplateId() == ItemId && rule(IgnoreBlockedRule, Blocked, E::IsBlocked(&item)) &&
         rule(IgnoreLockedRule, Locked, E::IsLocked(&item)) &&
         rule(IgnoreTimeLockedRule, TimeLocked, E::IsTimeLocked(&item)) &&
         rule(IgnoreTimeLockedUnlockingRule, TimeLockedUnlocking, E::IsTimeLockUnlocking(&item)) &&
         rule(IgnoreInBubbleRule, InBubble, E::IsInBubble(&item));
}

}  // namespace hollin
