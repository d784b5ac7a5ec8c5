#pragma once
// The board's slot view module that marks the items missions can use (MissionMarksFor): the completable
// look of the slot's background and the mission, landmark or combined marker. It reads the missions'
// item lookup through Hook<IMissionInfoManagerHook> at every refresh, so it follows the mission service
// of the run, also after a reload. A marker the board has no template for is left out.

#include <memory>

#include "merge_board/slot_views/a_slot_view_components_module.h"
#include "missions/i_mission_state_module_hook.h"

namespace hollin {

class MissionStateModule final : public ASlotViewComponentsModule {
 public:
  explicit MissionStateModule(ISlotViewComponentsFactory& factory) : ASlotViewComponentsModule(factory) {}

 protected:
  void CreateComponents(MergeItem* item) override;
};

// What the mission service installs behind Hook<IMissionStateModuleHook>.
class MissionStateModuleHook final : public IMissionStateModuleHook {
 public:
  std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& factory) override {
    return std::make_unique<MissionStateModule>(factory);
  }
};

}  // namespace hollin
