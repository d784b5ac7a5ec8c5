/*
 * Answers board questions in two ways: disposal and neighbour checks scan the slots of a board
 * directly, while usable amounts and locked ids are read from the records of a grid's lookup. The
 * overloads that take the inventory service only choose the boards and hand them to the overload
 * that does the work. An instance keeps one set of locked ids, which the service's refresh event
 * marks as expired and the next request rebuilds. That service has to outlive the instance,
 * because the destructor unsubscribes through it.
 */
#include "merge_board/lookups/inventory_queries.h"

#include "economy/pricing/i_item_pricing_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_engine/configs/properties/not_disposable_item_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

// Runs from outright refusals to permissions, so the order matters: a disposal exception, for
// example, can't free a locked or bubbled item, since those have already returned false.
bool InventoryQueries::CanBeDisposed(const MergeItem& item, MergeItemService& items,
                                     const std::vector<const Inventory*>& boards) {
  const IItemConfig* config = item.ItemConfig();
  if (config == nullptr || config->HasCustomProperty<NotDisposableItemProperty>() ||
      config->HasCustomProperty<RewardCustomProperty>()) {
    return false;
  }
  // A config of another kind gives null here, and then the component alone decides whether the
  // item is consumable.
  const auto* mergeConfig = dynamic_cast<const MergeItemConfig*>(config);
  const bool consumable =
      item.HasComponent<ConsumableComponent>() || (mergeConfig && mergeConfig->IsConsumable());
  if (MergeItemExtensions::IsInBubble(&item) || MergeItemExtensions::IsLocked(&item) || consumable)
    return false;
  const ItemFamilyInfo& family = items.GetFamilyInfo(item.Family());
  if (!family.HasGenerators) return true;
  if (Hook<IItemPricingService>::Get().IsGeneratorDisposalException(item.Family())) return true;
  // One board with a suitable substitute is enough. Null entries are skipped, and an empty list
  // means a generator family item can't go.
  for (const Inventory* board : boards) {
    if (board != nullptr &&
        SameFamilyHigherTierExists(*board, item, family.MaxTier, family.CrossMergeIntoFamily)) {
      return true;
    }
  }
  return false;
}

bool InventoryQueries::CanBeDisposed(InventoryService& inventories, MergeItemService& items,
                                     const MergeItem& item) {
  std::vector<const Inventory*> boards;
  if (const auto& active = inventories.ActiveMergeGrid()) boards.push_back(&active->GetInventory());
  // The stash is asked for only once it is loaded, and left out when it is already the active grid
  // so that its slots aren't scanned twice.
  if (inventories.IsMergeGridLoaded(InventoryService::EXTRA_INVENTORY_GRID_NAME)) {
    if (auto stash = inventories.GetExtraInventoryMergeGrid();
        stash && stash != inventories.ActiveMergeGrid()) {
      boards.push_back(&stash->GetInventory());
    }
  }
  return CanBeDisposed(item, items, boards);
}

bool InventoryQueries::SameFamilyHigherTierExists(const Inventory& board, const MergeItem& item,
                                                  int familyMaxTier,
                                                  const std::optional<std::string>& crossMergeFamily) {
  for (const InventorySlotPtr& slot : board.Slots()) {
    const MergeItemPtr& other = slot->Item();
    // The item is told apart from its substitutes by address, so callers must pass the object that
    // lies on the board; a copy would find the original and count it as its own substitute.
    if (!other || other.get() == &item || !MergeItemExtensions::IsUsable(other)) continue;
    // An equal tier suffices: for an item of tier 5, another of tier 5 counts and one of tier 4
    // doesn't.
    if (other->Family() == item.Family() && other->Tier() >= item.Tier()) return true;
    // Tiers of the cross-merge family continue after this family's last one. With familyMaxTier 8,
    // its tier 1 item counts as 9 and so covers an item of tier 8.
    if (crossMergeFamily && other->Family() == *crossMergeFamily &&
        other->Tier() + familyMaxTier >= item.Tier()) {
      return true;
    }
  }
  return false;
}

std::vector<InventorySlotPtr> InventoryQueries::GetNeighbors(const Inventory& board,
                                                             const InventorySlot& slot) {
  std::vector<InventorySlotPtr> neighbors;
  const platform::Vector2Int position = board.GetSlotPosition(slot);
  for (const auto& direction : DIRECTIONS) {
    // Positions for which the board returns no slot are dropped, so a corner slot yields at most
    // two neighbours and the list can be empty.
    if (InventorySlotPtr neighbor = board.GetSlot(position.x + direction[0], position.y + direction[1])) {
      neighbors.push_back(std::move(neighbor));
    }
  }
  return neighbors;
}

std::vector<InventorySlotPtr> InventoryQueries::GetNeighbors(InventoryService& inventories,
                                                             const InventorySlot& slot) {
  const auto& active = inventories.ActiveMergeGrid();
  return active ? GetNeighbors(active->GetInventory(), slot) : std::vector<InventorySlotPtr>{};
}

bool InventoryQueries::IsBlockedByNeighbors(const Inventory& board, const InventorySlot& slot) {
  if (slot.IsEmpty() || !MergeItemExtensions::IsLocked(slot.Item())) return false;
  for (const InventorySlotPtr& neighbor : GetNeighbors(board, slot)) {
    // The first neighbour whose item isn't locked settles the answer. Without neighbours the loop
    // never runs and the locked item counts as blocked.
    if (!MergeItemExtensions::IsLocked(neighbor->Item())) return false;
  }
  return true;
}

bool InventoryQueries::IsBlockedByNeighbors(InventoryService& inventories, const InventorySlot& slot) {
  const auto& active = inventories.ActiveMergeGrid();
  return active && IsBlockedByNeighbors(active->GetInventory(), slot);
}

int InventoryQueries::GetUsableItemsAmountInMainGrids(InventoryService& inventories,
                                                      const std::string& templateId) {
  int amount = 0;
  // A missing grid adds nothing, so the sum is 0 when neither grid is there.
  if (const auto& main = inventories.GetMainMergeGrid())
    amount += main->GetInventoryInfo().GetUsableItemsAmount(templateId);
  if (inventories.IsMergeGridLoaded(InventoryService::EXTRA_INVENTORY_GRID_NAME)) {
    if (auto stash = inventories.GetExtraInventoryMergeGrid()) {
      amount += stash->GetInventoryInfo().GetUsableItemsAmount(templateId);
    }
  }
  return amount;
}

std::set<std::string> InventoryQueries::GetLockedItemsIdsForGrid(MergeGrid& grid) {
  std::set<std::string> ids;
  for (const InventorySlotItemInfo& record : grid.GetInventoryInfo().GetAllSlotItemInfos()) {
    // Blocked records are skipped although they aren't usable either; the set folds repeated
    // template ids into one.
    if (!record.isUsable && !record.isBlocked) ids.insert(record.mergeItemConfig->id);
  }
  return ids;
}

InventoryQueries::InventoryQueries(InventoryService& inventories) : inventories_(&inventories) {
  // The delegate holds a plain pointer to this object, so the destructor must remove the same
  // pairing of object and method.
  inventories_->OnBoardsRefreshing += platform::Delegate<void()>::From(this, &InventoryQueries::Expire);
}

InventoryQueries::~InventoryQueries() {
  inventories_->OnBoardsRefreshing -= platform::Delegate<void()>::From(this, &InventoryQueries::Expire);
}

void InventoryQueries::Expire() {
  // Only sets the mark; the grids are read when somebody next asks, so repeated refreshes in
  // between cost no rebuild.
  lockedItemsCacheExpired_ = true;
}

// The returned reference points at the member set, whose content changes when a later call
// rebuilds it; copy it to keep a snapshot.
const std::set<std::string>& InventoryQueries::GetLockedItemsIds() {
  if (lockedItemsCacheExpired_) {
    lockedItemsIdsCache_.clear();
    for (const auto& grid : inventories_->GetAllMergeGrids()) {
      if (!grid) continue;
      // Moves the ids over from the temporary set; those already present stay behind and vanish
      // with it.
      lockedItemsIdsCache_.merge(GetLockedItemsIdsForGrid(*grid));
    }
    lockedItemsCacheExpired_ = false;
  }
  return lockedItemsIdsCache_;
}

}  // namespace hollin
