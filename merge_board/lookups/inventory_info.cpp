/*
 * Takes a snapshot of the items on an inventory's slots and answers queries from it, so that
 * callers needn't walk the slots again. RefreshLookup empties the old snapshot, then fills one
 * record per occupied active slot, the usable counts and the items waiting for transformer
 * ingredients. GetSlots filters those records by option flags and caches one list per flag
 * combination. Nothing here follows later changes on the board: answers stay as they were until
 * the next RefreshLookup or Clear.
 */
#include "merge_board/lookups/inventory_info.h"

#include <algorithm>
#include <utility>

#include "frame/log/log.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

namespace {

// Room reserved up front for this many flag combinations, not a limit; an eleventh is still
// cached.
constexpr std::size_t SLOTS_CACHE_CAPACITY = 10;

// Lists in the pool were emptied by ReturnLists but normally keep their memory, so a refresh can
// refill them without allocating again.
template <class T>
std::vector<T> TakeList(std::vector<std::vector<T>>& pool) {
  if (pool.empty()) return {};
  std::vector<T> list = std::move(pool.back());
  pool.pop_back();
  return list;
}

// The lists must be moved out before the map is cleared, or their memory would go with it.
template <class Map, class T>
void ReturnLists(Map& map, std::vector<std::vector<T>>& pool) {
  for (auto& [key, list] : map) {
    list.clear();
    pool.push_back(std::move(list));
  }
  map.clear();
}

}  // namespace

InventoryInfo::InventoryInfo(Inventory& inventory) : InventoryInfo(inventory, InventoryInfoContext{}) {}

// Keeps only a pointer to the inventory, which must therefore outlive this object.
InventoryInfo::InventoryInfo(Inventory& inventory, InventoryInfoContext context)
    : inventory_(&inventory), context_(std::move(context)) {
  getSlotsCache_.reserve(SLOTS_CACHE_CAPACITY);
  if (context_.canBeDisposed) {
    canBeDisposed_ = context_.canBeDisposed;
  } else {
    // The services are looked up at each call, not captured here, so they may start after this
    // object is built. While either is missing, no item counts as disposable.
    canBeDisposed_ = [](const MergeItem& item) {
      InventoryService* inventoryService = InventoryService::TryGet();
      MergeItemService* mergeItemService = MergeItemService::TryGet();
      return inventoryService != nullptr && mergeItemService != nullptr &&
             InventoryQueries::CanBeDisposed(*inventoryService, *mergeItemService, item);
    };
  }
}

InventoryInfo::~InventoryInfo() = default;

// References handed out by GetSlots end here, since their lists go back to the pool.
void InventoryInfo::Clear() {
  slotItemInfos_.clear();
  usableItemAmounts_.clear();
  ReturnLists(getSlotsCache_, freeSlotLists_);
  ReturnLists(transformerRequirements_, freeItemLists_);
}

void InventoryInfo::Dispose() {
  Clear();
}

void InventoryInfo::RefreshLookup() {
  // Runs before the service check, so a failed refresh leaves an empty lookup and not a stale one.
  Clear();
  MergeItemService* items =
      context_.mergeItemService ? context_.mergeItemService : MergeItemService::TryGet();
  if (items == nullptr) {
    // The flag is not reset, so repeated refreshes log this once per object.
    if (!reportedMissingItemService_)
      Log::Error("InventoryInfo: no MergeItemService; the board lookup stays empty");
    reportedMissingItemService_ = true;
    return;
  }
  slotItemInfos_.reserve(inventory_->Slots().size());
  for (const InventorySlotPtr& slot : inventory_->Slots()) {
    if (!slot->isActive || slot->IsEmpty()) continue;
    const MergeItemPtr& item = slot->Item();
    auto config = std::dynamic_pointer_cast<const MergeItemConfig>(item->SharedItemConfig());
    // Items whose config is not a MergeItemConfig get no record, so GetSlots doesn't return their
    // slots under any options.
    if (!config) continue;
    const ItemFamilyInfo& family = items->GetFamilyInfo(config->family);

    InventorySlotItemInfo& record = slotItemInfos_.emplace_back();
    record.slot = slot;
    record.mergeItemConfig = config;
    record.isBlocked = MergeItemExtensions::IsBlocked(item);
    record.isLocked = MergeItemExtensions::IsLocked(item);
    record.isInBubble = MergeItemExtensions::IsInBubble(item);
    record.isTimeLocked = MergeItemExtensions::IsTimeLocked(item);
    record.isTimeLockUnlocking = record.isTimeLocked && MergeItemExtensions::IsTimeLockUnlocking(item);
    // One obstacle is enough to make an item unusable; a time-locked item stays so even while it
    // is unlocking.
    record.isUsable = !record.isBlocked && !record.isLocked && !record.isInBubble && !record.isTimeLocked;
    record.isConsumable = config->IsConsumable();
    record.isGenerator = config->IsGenerator();
    record.isPartOfGeneratorFamily = family.HasGenerators;
    record.isPartOfBoosterFamily = family.HasBoosters;
    record.isAnyTimeComponentIgnoringTimeSkips = config->IsAnyIgnoringTimeSkip();
    // With a MaxTier of 5, tier 4 gives false and tier 5 gives true.
    record.isTopTier = config->tier >= family.MaxTier;
    record.mergeItemService = items;
    // Points into this object, so the records must not outlive it.
    record.canBeDisposed = &canBeDisposed_;

    if (record.isUsable) ++usableItemAmounts_[config->id];
    // Only blocked transformers are left out here; locked, bubbled or time-locked ones still
    // register what they need.
    if (!record.isBlocked && MergeItemExtensions::IsTransformer(item))
      AddTransformerRequirements(item, *config);
  }
}

void InventoryInfo::AddTransformerRequirements(const MergeItemPtr& item, const MergeItemConfig& config) {
  const auto* progress = item->GetComponent<TransformerComponent>();
  if (progress == nullptr) return;
  const auto& requirements = config.itemRequirements;
  for (const TransformerRequirementData& remaining : progress->remainingRequiredItems) {
    // A saved index beyond the config's list (the config changed) names nothing.
    if (remaining.amount < 1 || remaining.index < 0 ||
        remaining.index >= static_cast<int>(requirements.size())) {
      continue;
    }
    // Keyed by the required item's id, so a lookup by ingredient yields the transformers still
    // waiting for it. With three requirements, index 2 is accepted and index 3 was skipped above.
    auto [entry, added] = transformerRequirements_.try_emplace(requirements[remaining.index].id);
    if (added) entry->second = TakeList(freeItemLists_);
    // Two remaining requirements may name the same id; the transformer is listed once all the
    // same.
    if (std::find(entry->second.begin(), entry->second.end(), item) == entry->second.end()) {
      entry->second.push_back(item);
    }
  }
}

// Counts usable items only, so an id present solely on locked or blocked items gives 0, like an
// unknown one.
int InventoryInfo::GetUsableItemsAmount(const std::string& templateId) const {
  auto found = usableItemAmounts_.find(templateId);
  return found == usableItemAmounts_.end() ? 0 : found->second;
}

const std::vector<InventorySlotPtr>& InventoryInfo::GetSlots(SlotIgnoreOptions options) {
  const auto key = static_cast<uint32_t>(options);
  auto cached = getSlotsCache_.find(key);
  // A cached list is returned as it was first built: a cooldown that has ended since then doesn't
  // change it before the next Clear.
  if (cached != getSlotsCache_.end()) return cached->second;
  std::vector<InventorySlotPtr>& slots = getSlotsCache_.emplace(key, TakeList(freeSlotLists_)).first->second;
  for (InventorySlotItemInfo& record : slotItemInfos_) {
    if (!IsLeftOut(record, options)) slots.push_back(record.slot);
  }
  return slots;
}

// In this order, so that the costly values are computed only for slots the cheap flags kept.
bool InventoryInfo::IsLeftOut(InventorySlotItemInfo& record, SlotIgnoreOptions options) {
  using O = SlotIgnoreOptions;
  // Each flag removes slots, and one match suffices. NonGenerator with GeneratorOnCooldown keeps
  // the generators that are ready; NonGeneratorOnCooldown keeps just slots with cooldown time
  // left. With no flags set, every record stays.
  return (HasFlag(options, O::Blocked) && record.isBlocked) ||
         (HasFlag(options, O::Locked) && record.isLocked) ||
         (HasFlag(options, O::InBubble) && record.isInBubble) ||
         (HasFlag(options, O::Consumable) && record.isConsumable) ||
         (HasFlag(options, O::GeneratorFamily) && record.isPartOfGeneratorFamily) ||
         (HasFlag(options, O::BoosterFamily) && record.isPartOfBoosterFamily) ||
         (HasFlag(options, O::NonDisposable) && !record.IsDisposable()) ||
         (HasFlag(options, O::NonGeneratorOnCooldown) && record.CooldownTime() <= 0) ||
         (HasFlag(options, O::NonGenerator) && !record.isGenerator) ||
         (HasFlag(options, O::GeneratorOnCooldown) && record.CooldownTime() > 0) ||
         (HasFlag(options, O::GeneratorNotUsedForAnyActiveMission) &&
          !record.IsGeneratorUsedForActiveMission()) ||
         (HasFlag(options, O::AnyIgnoringTimeSkip) && record.isAnyTimeComponentIgnoringTimeSkips);
}

}  // namespace hollin
