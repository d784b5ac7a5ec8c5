#pragma once
// Holds when a mergeable pair is on the loaded board `gridName` (with `checkForNoMergeable`: when none
// is); false while that board is not loaded. Looks again on the board's cumulative update.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class InventoryService;
struct MergeGridUpdatedCumulativeSignal;

class CanMergeItemsMatcher final : public AGameMatcher<CanMergeItemsMatcher>, public IGameDataMatcher {
 public:
  CanMergeItemsMatcher() = default;
  CanMergeItemsMatcher(const CanMergeItemsMatcher&) = default;
  ~CanMergeItemsMatcher() override { ReleaseWatching(); }

  std::string gridName = "main";
  bool checkForNoMergeable = false;
  PLATFORM_RECORD(CanMergeItemsMatcher, gridName, checkForNoMergeable)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { inventory_.Reset(); }

 private:
  void OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal);

  MatcherService<InventoryService> inventory_;
};

}  // namespace hollin
