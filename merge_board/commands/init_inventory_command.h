#pragma once
// Builds the board on screen for the active grid: reuses the active slot views under the grid layout
// in hierarchy order, makes missing ones from the slot view template, sets the layout's column count
// and scale (the layout is drawn for 7 x 9 slots), names, registers and binds a view per slot and gives
// it the controller's six input handlers. Views left over lose their handlers, are reset and hidden;
// views hidden by an earlier build are not used again, so only boards larger than the ones before add
// views.

#include <memory>
#include <string>
#include <utility>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class MergeGrid;
class MergeSceneController;

class InitInventoryCommand final : public ASyncCommand {
 public:
  static constexpr const char* SLOT_VIEW_NAME_FORMAT = "SlotView_{0}_[{1}x{2}]";

  // `grid`: the inventory service's active grid.
  InitInventoryCommand(MergeSceneController& controller, std::shared_ptr<MergeGrid> grid)
      : controller_(&controller), grid_(std::move(grid)) {}
  void Execute() override;

 private:
  MergeSceneController* controller_;
  std::shared_ptr<MergeGrid> grid_;
};

}  // namespace hollin
