#pragma once
// The board's slot view module that marks items missions can use (completable background, mission and
// landmark markers). Reached through Hook<IMissionStateModuleHook>; until the missions install it there
// is none, and the board runs its other modules without it.

#include <memory>

#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

class IMissionStateModuleHook {
 public:
  virtual ~IMissionStateModuleHook() = default;
  // A new module drawing its components from the board's `factory`; null when there is none.
  virtual std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& /*factory*/) {
    return nullptr;
  }
};

}  // namespace hollin
