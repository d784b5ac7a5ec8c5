#pragma once
// Recomputes a slot's components after a board refresh: every module in order contributes its components
// through one shared output array, and the slot's collection applies the result. The next list is
// borrowed from a list pool, so a refresh allocates nothing once the lists have grown. A module that
// overflows the array ends the update with its exception; the slot's collection is left as it was.

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "merge_board/slot_views/a_slot_view_component.h"

namespace hollin {

class ASlotViewComponentsModule;
class IGridInfo;
class ISlotView;

class SlotViewComponentsManager {
 public:
  static constexpr int OUTPUT_ARRAY_LENGTH = 10;

  // Keeps the modules in the order given (the owner keeps them alive); throws for a module type listed twice.
  void Init(std::vector<ASlotViewComponentsModule*> modules);

  void UpdateComponents(IGridInfo& gridInfo, ISlotView& slotView);

  // Diagnostic timing of the modules and the collection updates; the game does not call these.
  void StartModulesProcessingTimesCollection();
  // Logs the times collected since the start.
  void FinishModulesProcessingTimesCollection();

 private:
  struct ModuleStopwatch {
    std::string typeName;
    std::chrono::steady_clock::duration elapsed{};
  };

  std::array<ASlotViewComponent*, OUTPUT_ARRAY_LENGTH> components_{};
  std::vector<ASlotViewComponentsModule*> modules_;
  // One per module, in module order.
  std::vector<ModuleStopwatch> modulesProcessingTime_;
  std::chrono::steady_clock::duration componentsCollectionsUpdateStopwatch_{};
  bool collectModulesProcessingTime_ = false;
};

}  // namespace hollin
