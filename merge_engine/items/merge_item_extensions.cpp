/*
 * Answers state questions about an item by looking at the components it carries: for nearly all of
 * them the mere presence of a component is the state, and the unlocking test also reads a field.
 * The usable and movable tests are built from the simple ones, so a change to IsLocked or
 * IsBlocked changes both.
 */
#include "merge_engine/items/merge_item_extensions.h"

#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"

namespace hollin {

bool MergeItemExtensions::IsLocked(const MergeItem* item) {
  return item && item->HasComponent<LockedComponent>();
}

bool MergeItemExtensions::IsBlocked(const MergeItem* item) {
  return item && item->HasComponent<BlockedComponent>();
}

bool MergeItemExtensions::IsInBubble(const MergeItem* item) {
  return item && item->HasComponent<BubbleComponent>();
}

bool MergeItemExtensions::IsTimeLocked(const MergeItem* item) {
  return item && item->HasComponent<TimeLockComponent>();
}

bool MergeItemExtensions::IsTimeLockUnlocking(const MergeItem* item) {
  const TimeLockComponent* lock = item ? item->GetComponent<TimeLockComponent>() : nullptr;
  return lock && lock->isUnlocking;
}

bool MergeItemExtensions::IsTransformer(const MergeItem* item) {
  return item && item->HasComponent<TransformerComponent>();
}

bool MergeItemExtensions::IsUsable(const MergeItem* item) {
  // The null check is needed here, since the negated tests all pass for no item. A time lock
  // counts against use even while it is unlocking.
  return item && !IsLocked(item) && !IsBlocked(item) && !IsTimeLocked(item) && !IsInBubble(item);
}

bool MergeItemExtensions::IsMovable(const MergeItem* item) {
  // A bubble or a time lock does not stop an item from being moved.
  return !IsLocked(item) && !IsBlocked(item);
}

}  // namespace hollin
