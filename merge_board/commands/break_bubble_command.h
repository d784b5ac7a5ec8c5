#pragma once
// Opens the bubble around a slot's item: for gems (the caller has already taken them) or by a rewarded
// video. The video path shows the spinner while the video plays; a video that does not complete leaves
// the bubble closed and explains why in the ads popup. A completed one is tracked, and the bubble opens
// after a short beat while board input is locked.
//
// The command keeps the item, not the slot: what opens is that item, if it is still in a bubble when
// the time comes, wherever it stands then. Its opening mark (which stops the bubble's time-out) is held
// for the whole wait and cleared on every way out, a failed video, a cancelled queue or a fault.

#include <chrono>

#include "frame/commands/a_async_command.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class BreakBubbleCommand final : public AAsyncCommand {
 public:
  // Between a completed video and the bubble opening.
  static constexpr std::chrono::milliseconds OPEN_DELAY{1000};

  BreakBubbleCommand(InventorySlotPtr slot, bool useCurrency)
      : slot_(std::move(slot)), useCurrency_(useCurrency) {}
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

 private:
  static void Open(const MergeItemPtr& item);

  InventorySlotPtr slot_;
  bool useCurrency_;
};

}  // namespace hollin
