#pragma once
// Brings the item queue button up to date with the queue of the board on screen: shown while it holds
// items, the head's picture, the counter. It nudges when an item left the queue and others remain, and
// whenever the board is prepared with a waiting queue; an added item never nudges. Runs on the board
// screen controller's queue (the HUD runs it when the board asks through its HUD hook).

#include "frame/commands/a_sync_command.h"
#include "platform/engine/ptr.h"

namespace hollin {

class InventoryService;
class ItemQueue;
class ItemQueueView;

class UpdateItemQueueViewCommand final : public ASyncCommand {
 public:
  // The queue is the active grid's at construction; none without an active grid.
  UpdateItemQueueViewCommand(InventoryService& inventoryService, ItemQueueView* view, bool wasItemAdded);
  void Execute() override;

 private:
  ItemQueue* itemQueue_ = nullptr;
  platform::Ptr<ItemQueueView> view_;
  bool wasItemAdded_;
};

}  // namespace hollin
