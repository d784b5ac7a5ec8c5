#pragma once
// Holds when items in the given states are on the loaded board `gridName`: every rule of `items` finds
// its own item (with `canIncludeAny`: one rule does). Rules take slots first fit in board order, without
// going back. False while that board is not loaded. Looks again on the board's cumulative update, so a
// burst of board changes costs one look per frame.

#include <string>
#include <vector>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "merge_board/lookups/merge_item_info.h"
#include "platform/engine/json_record.h"

namespace hollin {

class InventoryService;
class MergeGrid;
struct MergeGridUpdatedCumulativeSignal;

class MergeItemDataMatcher final : public AGameMatcher<MergeItemDataMatcher>, public IGameDataMatcher {
 public:
  MergeItemDataMatcher() = default;
  MergeItemDataMatcher(const MergeItemDataMatcher&) = default;
  ~MergeItemDataMatcher() override { ReleaseWatching(); }

  bool canIncludeAny = false;
  std::vector<MergeItemInfo> items;
  std::string gridName = "main";
  PLATFORM_RECORD(MergeItemDataMatcher, canIncludeAny, items, gridName)

  bool Matches() override;
  // The rules against one board.
  bool MatchesOn(const MergeGrid& grid) const;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { inventory_.Reset(); }

 private:
  void OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal);

  MatcherService<InventoryService> inventory_;
};

}  // namespace hollin
