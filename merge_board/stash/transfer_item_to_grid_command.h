#pragma once
// Moves the item of a board slot into a random available slot of another board (the main board and the
// stash, both ways), as the stash drop slot asks when a dragged item is dropped on it. Runs on the board
// screen controller's queue.
//
// The same item object moves (its uid, components and states go with it); items whose config carries
// NotTransferableItemProperty stay, as they do when the target has no free slot: the item eases home,
// a toast says why over the drop slot, and the drop slot plays its refusal. Only "main" to the stash and
// back is tracked.

#include <functional>
#include <memory>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"
#include "platform/engine/ptr.h"

namespace hollin {

class MergeGrid;
class PlayerInventoryDropSlot;

class TransferItemToGridCommand final : public ASyncCommand {
 public:
  static constexpr const char* NOT_TRANSFERABLE_KEY = "toaster_item_transfer_not_allowed";
  static constexpr const char* NO_SPACE_KEY = "no_space_in_player_inventory_notification";
  static constexpr const char* INTO_STASH_EVENT = "transferintoinventory";
  static constexpr const char* FROM_STASH_EVENT = "transferfrominventory";
  static constexpr const char* ITEM_ID_PARAMETER = "itemid";

  // `dropSlot` may be null (no HUD): the move is the same, without its animations and toast anchor.
  TransferItemToGridCommand(InventorySlotPtr sourceSlot, std::shared_ptr<MergeGrid> sourceGrid,
                            std::shared_ptr<MergeGrid> targetGrid, std::function<void()> onTransferred,
                            PlayerInventoryDropSlot* dropSlot);
  void Execute() override;

 private:
  void Fail(const char* key) const;
  void Track(const std::string& templateId) const;

  InventorySlotPtr sourceSlot_;
  std::shared_ptr<MergeGrid> sourceGrid_;
  std::shared_ptr<MergeGrid> targetGrid_;
  std::function<void()> onTransferred_;
  platform::Ptr<PlayerInventoryDropSlot> dropSlot_;
};

}  // namespace hollin
