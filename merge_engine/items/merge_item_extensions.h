#pragma once
// State tests of an item; each is false for no item (IsMovable is true).

#include "merge_engine/items/merge_item.h"

namespace hollin {

class MergeItemExtensions {
 public:
  static bool IsLocked(const MergeItem* item);
  // Blocked by its neighbours.
  static bool IsBlocked(const MergeItem* item);
  static bool IsInBubble(const MergeItem* item);
  static bool IsTimeLocked(const MergeItem* item);
  static bool IsTimeLockUnlocking(const MergeItem* item);
  // Carries a transformer component (whatever it still needs).
  static bool IsTransformer(const MergeItem* item);
  // None of locked, blocked, time-locked, in a bubble: only such items count for missions,
  // consumption, the daily generator and the quick board actions.
  static bool IsUsable(const MergeItem* item);
  // Not locked and not blocked; true for no item.
  static bool IsMovable(const MergeItem* item);

  static bool IsLocked(const MergeItemPtr& item) { return IsLocked(item.get()); }
  static bool IsBlocked(const MergeItemPtr& item) { return IsBlocked(item.get()); }
  static bool IsInBubble(const MergeItemPtr& item) { return IsInBubble(item.get()); }
  static bool IsTimeLocked(const MergeItemPtr& item) { return IsTimeLocked(item.get()); }
  static bool IsTimeLockUnlocking(const MergeItemPtr& item) { return IsTimeLockUnlocking(item.get()); }
  static bool IsTransformer(const MergeItemPtr& item) { return IsTransformer(item.get()); }
  static bool IsUsable(const MergeItemPtr& item) { return IsUsable(item.get()); }
  static bool IsMovable(const MergeItemPtr& item) { return IsMovable(item.get()); }
};

}  // namespace hollin
