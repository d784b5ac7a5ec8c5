#pragma once
// The board's slot view module for milestone generators (their background colour, shine and progress
// bar), and whether a milestone item has a reward to collect (the board's reward highlight). Reached
// through Hook<IMilestoneGeneratorModuleHook>; until live operations install it there is no module, and
// the board runs its other modules without it, and no milestone reward is available.

#include <memory>

#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

class IItemConfig;

class IMilestoneGeneratorModuleHook {
 public:
  virtual ~IMilestoneGeneratorModuleHook() = default;
  // A new module drawing its components from the board's `factory`; null when there is none.
  virtual std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& /*factory*/) {
    return nullptr;
  }
  // The item's milestone rules (its MileStoneItemCustomProperty) have a reward available now.
  virtual bool IsMilestoneRewardAvailable(const IItemConfig& /*config*/) const { return false; }
};

}  // namespace hollin
