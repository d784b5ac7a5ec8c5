#pragma once
// Takes the head of the item queue of the board on screen and flies it from the item queue button into
// a random available slot. With no free slot (or an empty queue) the button plays its error and the
// queue stays as it is. The HUD runs it on its own queue when the button is tapped.

#include "frame/commands/a_sync_command.h"
#include "platform/engine/ptr.h"

namespace hollin {

class ItemQueueView;

class SpawnFromItemQueueCommand final : public ASyncCommand {
 public:
  // `view` is the HUD's button: the sound's source and the flight's start.
  explicit SpawnFromItemQueueCommand(ItemQueueView* view) : view_(view) {}
  void Execute() override;

 private:
  platform::Ptr<ItemQueueView> view_;
};

}  // namespace hollin
