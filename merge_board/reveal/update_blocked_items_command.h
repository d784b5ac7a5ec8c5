#pragma once
// Reveals the blocked items of the board on screen that nothing encloses any more: an item that is not
// locked, or whose neighbours are not all locked. All of them lose their blocked state together, with
// one sound and one refresh; when none does, nothing happens.

#include <vector>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class UpdateBlockedItemsCommand final : public ASyncCommand {
 public:
  void Execute() override;

 private:
  // Shared by every run: the board reveals after each merge.
  static std::vector<InventorySlotPtr> revealed_;
};

}  // namespace hollin
