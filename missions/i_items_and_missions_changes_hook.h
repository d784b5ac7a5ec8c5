#pragma once
// The missions' refresh after board and mission changes: recheck completability (and the merge
// event's objectives when an event board is active), refresh the missions list and cards, the item
// info panel and the slot views. The inventory service runs it at most once per frame, through
// Hook<IItemsAndMissionsChangesHook>; it does nothing until the missions install it.

namespace hollin {

class IItemsAndMissionsChangesHook {
 public:
  virtual ~IItemsAndMissionsChangesHook() = default;
  virtual void HandleItemsAndMissionsChanges() {}
};

}  // namespace hollin
