#pragma once
// Finds two items on a board worth merging, for the merge hint and the conditions that ask whether such
// a pair exists. Static, with one shared state for the whole game: the groups of the last generation.
//
// A generation reads the grid's lookup records in slot order and makes one group per template id,
// leaving out blocked, bubbled and unlocking items, top tiers without a cross-family merge, and
// templates a mission needs (Hook<IMissionInfoManagerHook>). Locked items count in a group and take its
// second slot, so the hint leads the player to free them. It runs at most once per engine frame per
// grid: a second ask in the same frame for the same grid gets the same groups, whatever changed since.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class MergeGrid;

class MergeHelper {
 public:
  static constexpr int GROUPS_DICTIONARY_CAPACITY = 63;

  struct SlotsGroup {
    std::string templateId;
    InventorySlotPtr slotA;
    InventorySlotPtr slotB;
    bool isLockedItemInSlotB = false;
    int lockedItems = 0;
    bool isGenerator = false;
    bool isConsumable = false;
    int itemTier = 0;
  };

  struct RecommendedSlots {
    InventorySlotPtr slotA;
    InventorySlotPtr slotB;
    // 1 for generators, -1 (nudging until the next refresh) for the rest, 0 without a pair.
    int nudgeCount = 0;
  };

  static void GenerateMergeGroups(MergeGrid& grid);
  static bool IsMergeablePairAvailable(MergeGrid& grid);
  // The best pair: most locked items first, then non-generators, then consumables, then the higher tier;
  // equal groups keep the board order of their first item.
  static RecommendedSlots GetRecommendedSlots(MergeGrid& grid);
  // The groups of the last generation, in the board order of their first item.
  static const std::vector<SlotsGroup>& Groups();
};

}  // namespace hollin
