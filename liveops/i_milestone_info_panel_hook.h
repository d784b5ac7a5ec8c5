#pragma once
// The bottom info panel's progress view of a live-ops milestone item. Reached through
// Hook<IMilestoneInfoPanelHook>; until live operations install it no item counts as a milestone item
// and the panel has nothing to configure.

#include "merge_engine/items/merge_item.h"

namespace platform {
class GameObject;
}

namespace hollin {

class IItemConfig;

class IMilestoneInfoPanelHook {
 public:
  virtual ~IMilestoneInfoPanelHook() = default;
  // The config carries a MileStoneItemCustomProperty.
  virtual bool IsMilestoneItem(const IItemConfig& /*config*/) const { return false; }
  // Fills the panel's milestone view (`panel`) for the item.
  virtual void Configure(platform::GameObject& /*panel*/, const MergeItemPtr& /*item*/) {}
};

}  // namespace hollin
