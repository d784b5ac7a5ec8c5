#pragma once
// Sells (or, below the lowest sellable tier, trashes) the item of a board slot: asks first for valuable
// items outside tutorials, removes the item from the grid on screen, pays its coins, records the undo
// step with the price paid, clears the selection, tracks the sale and animates the slot. The completion
// hears whether the item went; a cancelled command never calls it. The slot is read when the command
// runs: a slot emptied since it was queued (a second request for the same item) reports false.

#include <functional>
#include <memory>

#include "frame/commands/a_async_command.h"
#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class IItemPricingService;
class MergeItem;
class MergeItemService;

class DisposeMergeItemCommand final : public AAsyncCommand {
 public:
  static constexpr const char* SOFT_CURRENCY = "SoftCurrency";
  static constexpr const char* DISPOSAL_ACTION = "itemdisposal";
  static constexpr const char* SOLD_EVENT = "itemsold";
  static constexpr const char* TRASHED_EVENT = "mergeitemtrashed";
  static constexpr const char* TITLE_KEY = "generic_warning_attention";
  static constexpr const char* SELL_CONTENT_KEY = "sell_item_confirm";
  static constexpr const char* DISPOSE_CONTENT_KEY = "dispose_item_confirm";
  static constexpr const char* SELL_BUTTON_KEY = "generic_sell";
  static constexpr const char* CONFIRM_BUTTON_KEY = "button_label_confirm";
  static constexpr const char* CANCEL_BUTTON_KEY = "generic_cancel";
  static constexpr float SPRITE_SCALE = 0.9f;

  DisposeMergeItemCommand(InventorySlotPtr slot, std::function<void(bool)> completion)
      : slot_(std::move(slot)), completion_(std::move(completion)) {}
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  // Whether removing the item asks the player first; the first rule that decides wins.
  static bool ItemRequiresConfirm(const MergeItem& item, const IItemPricingService& pricing,
                                  MergeItemService& items);

 private:
  // Opens the confirmation popup; the answer lands in `answer` (no when it closes without one).
  static void ShowConfirmation(const MergeItem& item, int price, const std::shared_ptr<int>& answer);
  // Shows the popup and waits for the answer or the cancellation.
  static platform::async::Task<bool> Confirm(MergeItemPtr item, int price,
                                             platform::async::CancellationToken token);
  void Complete(bool removed) const;

  InventorySlotPtr slot_;
  std::function<void(bool)> completion_;
};

}  // namespace hollin
