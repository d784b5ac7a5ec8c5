#pragma once
// The board's slot view module that makes slots the landing targets of flying currency and consumables.
// Reached through Hook<IDooberingTargetsModuleHook>; until the doobering installs it there is none, and
// the board runs its other modules without it.

#include <memory>

#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

class IDooberingTargetsModuleHook {
 public:
  virtual ~IDooberingTargetsModuleHook() = default;
  // A new module drawing its components from the board's `factory`; null when there is none.
  virtual std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& /*factory*/) {
    return nullptr;
  }
};

}  // namespace hollin
