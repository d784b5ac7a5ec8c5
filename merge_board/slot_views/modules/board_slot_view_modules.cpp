/*
 * Creates the board's modules in a fixed order and owns them, handing out plain pointers for the
 * components manager. Built-in modules are constructed with the shared context, while three more
 * come from hooks and are added only if the hook returns one.
 */
#include "merge_board/slot_views/modules/board_slot_view_modules.h"

#include "economy/doobering/i_doobering_targets_module_hook.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "liveops/i_milestone_generator_module_hook.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "missions/i_mission_state_module_hook.h"

namespace hollin {

BoardSlotViewModules::BoardSlotViewModules(ISlotViewComponentsFactory& factory,
                                           SlotViewModulesContext context)
    : context_(context) {
  // The order of these calls is the order Modules returns, so moving a line changes what is drawn
  // over what.
  Add<EmptySlotModule>(factory);
  Add<ItemHighlightsModule>(factory);
  Add<ItemModule>(factory);
  Add<GeneratorComponentsModule>(factory);
  Add<ChargesModule>(factory);
  Add<TransformerSlotViewModule>(factory);
  Add<TransformerHighlightingModule>(factory);
  AddOwned(Hook<IMilestoneGeneratorModuleHook>::Get().CreateModule(factory));
  Add<BubbleModule>(factory);
  Add<SelectedSlotModule>(factory);
  AddOwned(Hook<IMissionStateModuleHook>::Get().CreateModule(factory));
  Add<ConsumableChargedGeneratorProgressModule>(factory);
  Add<OverlayVfxModule>(factory);
  AddOwned(Hook<IDooberingTargetsModuleHook>::Get().CreateModule(factory));
}

SlotViewModulesContext BoardSlotViewModules::ContextFromServices() {
  SlotViewModulesContext context;
  context.mergeItemService = MergeItemService::TryGet();
  if (context.mergeItemService != nullptr) {
    // The bubble config is reached through the item service, so without the service both stay
    // null.
    context.bubbleItemConfig = context.mergeItemService->GetBubbleItemConfig();
  }
  if (ConfigService* configs = ConfigService::TryGet()) {
    auto labelConfigs = configs->LoadAll<BubbleItemLabelConfig>();
    // If several label configs load, the first is used. With none the pointer stays null, and
    // BubbleModule shows the countdown instead of a price.
    if (!labelConfigs.empty()) context.bubbleItemLabelConfig = labelConfigs.front();
  }
  return context;
}

std::vector<ASlotViewComponentsModule*> BoardSlotViewModules::Modules() const {
  std::vector<ASlotViewComponentsModule*> modules;
  modules.reserve(modules_.size());
  // The vector is a new one at each call, but its pointers refer to modules owned here.
  for (const auto& module : modules_) modules.push_back(module.get());
  return modules;
}

template <class M>
void BoardSlotViewModules::Add(ISlotViewComponentsFactory& factory) {
  modules_.push_back(std::make_unique<M>(factory, context_));
}

void BoardSlotViewModules::AddOwned(std::unique_ptr<ASlotViewComponentsModule> module) {
  // A null from a hook is dropped, so the list holds no null entries and the other modules keep
  // their relative order.
  if (module != nullptr) modules_.push_back(std::move(module));
}

}  // namespace hollin
