#pragma once
// The board questions that span grids: whether an item may be disposed of, whether a locked item is
// walled in by locked neighbours, how many usable items of a template the player's own two grids
// ("main" and the stash) hold, and which template ids lie on the boards only in a locked state.
//
// The rules are static functions over the boards; an instance adds the cache of locked ids, which
// goes stale at every once-per-frame refresh of the inventory service.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "merge_engine/board/inventory.h"
#include "merge_engine/items/merge_item.h"
#include "platform/engine/delegate.h"

namespace hollin {

class InventoryService;
class MergeGrid;
class MergeItemService;

class InventoryQueries {
 public:
  // Neighbour offsets as (column, row) steps: up, right, down, left.
  static constexpr int DIRECTIONS[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

  // Not for a not-disposable or reward config, an item in a bubble, a locked item or a consumable. An
  // item of a family without generators: yes. Otherwise only when the family is a disposal exception or
  // another usable item of the family with at least its tier (or of the family it merges into) lies
  // on one of the boards.
  static bool CanBeDisposed(const MergeItem& item, MergeItemService& items,
                            const std::vector<const Inventory*>& boards);
  // The same over the active grid and the stash.
  static bool CanBeDisposed(InventoryService& inventories, MergeItemService& items, const MergeItem& item);
  // Another usable item of the family with a tier at least the item's, or a usable item of the
  // cross-merge family (its tier counted as its own plus familyMaxTier).
  static bool SameFamilyHigherTierExists(const Inventory& board, const MergeItem& item, int familyMaxTier,
                                         const std::optional<std::string>& crossMergeFamily);

  // The existing orthogonal neighbours, in the order of DIRECTIONS.
  static std::vector<InventorySlotPtr> GetNeighbors(const Inventory& board, const InventorySlot& slot);
  // On the active grid's board; none without an active grid.
  static std::vector<InventorySlotPtr> GetNeighbors(InventoryService& inventories, const InventorySlot& slot);
  // A locked item whose every neighbour holds a locked item (or that has no neighbour).
  static bool IsBlockedByNeighbors(const Inventory& board, const InventorySlot& slot);
  static bool IsBlockedByNeighbors(InventoryService& inventories, const InventorySlot& slot);

  // Usable items of the template on "main" plus those on the stash, from their lookups.
  static int GetUsableItemsAmountInMainGrids(InventoryService& inventories, const std::string& templateId);
  // The template ids of the grid's records that are neither usable nor blocked (locked, bubbled or
  // time-locked items that show).
  static std::set<std::string> GetLockedItemsIdsForGrid(MergeGrid& grid);

  explicit InventoryQueries(InventoryService& inventories);
  InventoryQueries(const InventoryQueries&) = delete;
  InventoryQueries& operator=(const InventoryQueries&) = delete;
  ~InventoryQueries();

  // Over "main" and every additional grid; rebuilt only after the inventory service's refresh.
  const std::set<std::string>& GetLockedItemsIds();

 private:
  void Expire();

  InventoryService* inventories_;
  std::set<std::string> lockedItemsIdsCache_;
  bool lockedItemsCacheExpired_ = true;
};

}  // namespace hollin
