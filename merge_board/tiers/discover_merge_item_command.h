#pragma once
// Discovers an item that landed in a slot of the shown grid, unless it is locked (a locked item is
// discovered once it is unlocked and lands again). Runs on the board screen's command queue.

#include "frame/commands/a_sync_command.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class DiscoverMergeItemCommand final : public ASyncCommand {
 public:
  explicit DiscoverMergeItemCommand(MergeItemPtr item) : item_(std::move(item)) {}
  void Execute() override;

 private:
  MergeItemPtr item_;
};

}  // namespace hollin
