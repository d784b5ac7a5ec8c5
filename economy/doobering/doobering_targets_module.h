#pragma once
// The board's slot view module that makes items flight targets: a milestone item receives its live-ops
// activity's currency (group "MilestoneLiveOpsCurrency"), a charged generator its consumables (group
// "ConsumableChargedGeneratorProperty", uid the consumable id). Both show "+N" when their flight ends.
// The doobering service installs it behind Hook<IDooberingTargetsModuleHook> while it runs.

#include <memory>

#include "economy/doobering/i_doobering_targets_module_hook.h"
#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

class DooberingTargetsModule final : public ASlotViewComponentsModule {
 public:
  static constexpr const char* MILESTONE_TARGET_GROUP_ID = "MilestoneLiveOpsCurrency";
  static constexpr const char* CHARGED_GENERATOR_TARGET_GROUP_ID = "ConsumableChargedGeneratorProperty";

  using ASlotViewComponentsModule::ASlotViewComponentsModule;

 protected:
  void CreateComponents(MergeItem* item) override;
};

class DooberingTargetsModuleHook final : public IDooberingTargetsModuleHook {
 public:
  std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& factory) override {
    return std::make_unique<DooberingTargetsModule>(factory);
  }
};

}  // namespace hollin
