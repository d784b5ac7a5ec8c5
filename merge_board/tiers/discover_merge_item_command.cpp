/*
 * Passes the item to the tier service if it is unlocked when the command runs, not when it was
 * queued.
 */
#include "merge_board/tiers/discover_merge_item_command.h"

#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

void DiscoverMergeItemCommand::Execute() {
  if (!item_ || MergeItemExtensions::IsLocked(item_)) return;
  MergeItemTierService::Get().Discover(*item_);
}

}  // namespace hollin
