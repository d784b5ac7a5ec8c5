#pragma once
// Runs the grid's automatic chain for one item and shows what it did: an automatic generator's output
// flies out of it (only while the board's own UI state is shown, with the generator's sound; else it
// appears in place), an expired bubble bursts, an ended time lock opens. Anything else, and a bubble
// that expires while a tutorial runs, is looked at again a second later. The dragged item, and a
// charged generator whose charges are all still flying to it, are left alone and not looked at again
// until the board draws them.

#include <memory>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class AutoGeneratorTriggerResult;
class BubbleTimeoutPopTriggerResult;
class MergeGrid;
class MergeSceneController;

class RunAutoProcessorsCommand final : public ASyncCommand {
 public:
  static constexpr const char* EXPIRED_ACTION = "expired";

  RunAutoProcessorsCommand(MergeItemPtr item, std::shared_ptr<MergeGrid> grid)
      : item_(std::move(item)), grid_(std::move(grid)) {}
  void Execute() override;

 private:
  void ShowAutoGenerator(AutoGeneratorTriggerResult& result, MergeSceneController& controller);
  void ShowBubbleExpiry(BubbleTimeoutPopTriggerResult& result, MergeSceneController& controller);
  void Retry() const;

  MergeItemPtr item_;
  std::shared_ptr<MergeGrid> grid_;
};

}  // namespace hollin
