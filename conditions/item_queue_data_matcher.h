#pragma once
// Holds when the first item waiting in the item queue of the loaded board `gridName` is of template
// `item` (with `useAny`: when any item waits). False while that board is not loaded. Looks again on
// every change of that board's queue.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class InventoryService;
struct ItemQueueChangedSignal;

class ItemQueueDataMatcher final : public AGameMatcher<ItemQueueDataMatcher>, public IGameDataMatcher {
 public:
  ItemQueueDataMatcher() = default;
  ItemQueueDataMatcher(const ItemQueueDataMatcher&) = default;
  ~ItemQueueDataMatcher() override { ReleaseWatching(); }

  std::string item;
  std::string gridName = "main";
  bool useAny = false;
  PLATFORM_RECORD(ItemQueueDataMatcher, item, gridName, useAny)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { inventory_.Reset(); }

 private:
  void OnItemQueueChanged(const ItemQueueChangedSignal& signal);

  MatcherService<InventoryService> inventory_;
};

}  // namespace hollin
