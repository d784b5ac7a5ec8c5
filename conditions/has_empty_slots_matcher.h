#pragma once
// Holds when the number of free slots of the loaded board `gridName` compares with
// `emptySlotsRequired`; false (progress 0) while that board is not loaded. Looks again once per frame
// at most, on the board's cumulative update.

#include <cstdint>
#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

class InventoryService;
struct MergeGridUpdatedCumulativeSignal;

class HasEmptySlotsMatcher final : public AGameMatcher<HasEmptySlotsMatcher>,
                                   public IGameDataMatcher,
                                   public IGameDataProgress {
 public:
  HasEmptySlotsMatcher() = default;
  HasEmptySlotsMatcher(const HasEmptySlotsMatcher&) = default;
  ~HasEmptySlotsMatcher() override { ReleaseWatching(); }

  std::string gridName = "main";
  int32_t emptySlotsRequired = 0;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(HasEmptySlotsMatcher, gridName, emptySlotsRequired, comparisonType)

  bool Matches() override;
  double ProgressValue() override;
  double TargetValue() override { return emptySlotsRequired; }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { inventory_.Reset(); }

 private:
  void OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal);

  MatcherService<InventoryService> inventory_;
};

}  // namespace hollin
