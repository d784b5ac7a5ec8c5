#pragma once
// The board's slot view modules in their drawing order, the three of other owners included where
// installed: the milestone generators of live operations after the transformer highlights, the missions'
// markers after the selection, and the doobering targets last.

#include <memory>
#include <vector>

#include "merge_board/slot_views/modules/slot_view_modules.h"

namespace hollin {

class BoardSlotViewModules {
 public:
  BoardSlotViewModules(ISlotViewComponentsFactory& factory, SlotViewModulesContext context);
  BoardSlotViewModules(const BoardSlotViewModules&) = delete;
  BoardSlotViewModules& operator=(const BoardSlotViewModules&) = delete;

  // The item service and the bubble configs of the running game; members it lacks stay null.
  static SlotViewModulesContext ContextFromServices();

  // For SlotViewComponentsManager::Init; alive as long as this object.
  std::vector<ASlotViewComponentsModule*> Modules() const;

 private:
  template <class M>
  void Add(ISlotViewComponentsFactory& factory);
  void AddOwned(std::unique_ptr<ASlotViewComponentsModule> module);

  // The modules point at it.
  SlotViewModulesContext context_;
  std::vector<std::unique_ptr<ASlotViewComponentsModule>> modules_;
};

}  // namespace hollin
