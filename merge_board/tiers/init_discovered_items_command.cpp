/*
 * Walks the active board's slots and hands each free item to the tier service; that service only
 * adds a family or raises its tier, so a repeated run over an unchanged board changes nothing.
 */
#include "merge_board/tiers/init_discovered_items_command.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

void InitDiscoveredItemsCommand::Execute() {
  const auto& grid = InventoryService::Get().ActiveMergeGrid();
  if (!grid) return;
  MergeItemTierService& tiers = MergeItemTierService::Get();
  for (const auto& slot : grid->GetInventory().Slots()) {
    const MergeItemPtr& item = slot->Item();
    if (!item || MergeItemExtensions::IsBlocked(item) || MergeItemExtensions::IsLocked(item)) continue;
    tiers.Discover(*item);
  }
}

}  // namespace hollin
