#pragma once
// Fills the bottom info panel for a plain selected item: its texts, then selling it (or trashing it
// when it is worth nothing) and, for a generator that cools down, recharging it with gems or a video.
// With a sell button already there, the two recharge ways fold into one Skip button that opens the
// recharge options. The recharge button's gem cost falls with the cooldown's countdown.

#include <cstdint>
#include <functional>
#include <string>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class MergeSceneController;

// A button action running the board's `operation` on the item. Each click finds the board again: a
// panel may outlive the screen it was made on.
std::function<void()> OnBoardOperation(MergeItemPtr item,
                                       void (MergeSceneController::*operation)(const MergeItemPtr&));

class ShowRegularItemInfoPanelCommand final : public ASyncCommand {
 public:
  static constexpr const char* RECHARGE_PLACEMENT = "RefillGenerator";
  static constexpr const char* FREE_LABEL_KEY = "shop_free_button_label";

  ShowRegularItemInfoPanelCommand(MergeItemPtr item, std::string title, std::string description);
  void Execute() override;

  // The button's gem cost for `secondsLeft` after `prefix`, or the free text below a cost of 1.
  static std::string CostLabel(const std::string& prefix, int cost);

 private:
  MergeItemPtr item_;
  std::string title_;
  std::string description_;
};

}  // namespace hollin
