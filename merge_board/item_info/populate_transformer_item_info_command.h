#pragma once
// Fills the item info screen for a transformer on the board: its title and description, and one chain
// cell per requirement still outstanding, items first, then the gem or coin amounts. Entries whose index
// lies past the config's lists, or that name an item without a config, are logged and skipped.

#include "frame/commands/a_sync_command.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class ItemInfoView;

class PopulateTransformerItemInfoCommand final : public ASyncCommand {
 public:
  // A null view: the item info screen's, when it is loaded.
  explicit PopulateTransformerItemInfoCommand(MergeItemPtr item, ItemInfoView* view = nullptr);
  void Execute() override;

 private:
  MergeItemPtr item_;
  ItemInfoView* view_;
};

}  // namespace hollin
