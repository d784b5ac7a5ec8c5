#pragma once
// The merge hint: lets the best pair of the board on screen nudge (MergeHelper::GetRecommendedSlots),
// generators once and other items until the next refresh. Nothing while the stash is on screen or the
// board has no pair.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class InventoryService;
class MergeSceneController;

class FindMergeablePairInventoryCommand final : public ASyncCommand {
 public:
  // Null services are taken from the registry and the board screen.
  explicit FindMergeablePairInventoryCommand(InventoryService* inventory = nullptr,
                                             MergeSceneController* board = nullptr);
  void Execute() override;

 private:
  InventoryService* inventory_;
  MergeSceneController* board_;
};

}  // namespace hollin
