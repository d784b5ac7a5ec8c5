#pragma once
// The board's slot view module for milestone generators (their background colour, shine and progress
// bar). Reached through Hook<IMilestoneGeneratorModuleHook>; until live operations install it there is
// none, and the board runs its other modules without it.

#include <memory>

#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

class IMilestoneGeneratorModuleHook {
 public:
  virtual ~IMilestoneGeneratorModuleHook() = default;
  // A new module drawing its components from the board's `factory`; null when there is none.
  virtual std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& /*factory*/) {
    return nullptr;
  }
};

}  // namespace hollin
