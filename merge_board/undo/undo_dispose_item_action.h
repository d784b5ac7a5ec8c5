#pragma once
// The undo step of a sale or a trash: brings the very item object back into the slot it left (its uid,
// charges and timers with it) for the coins the sale paid, not for what the item would fetch now. An
// item that took the slot meanwhile goes to the end of that grid's item queue. Short of coins, the error
// popup shows and nothing comes back.

#include <memory>

#include "merge_board/undo/undo_service.h"
#include "merge_engine/board/inventory_slot.h"

namespace hollin {

class MergeGrid;

class UndoDisposeItemAction final : public UndoService::AUndoAction {
 public:
  static constexpr const char* SOFT_CURRENCY = "SoftCurrency";
  static constexpr const char* UNDO_ACTION = "itemdisposalundo";
  static constexpr const char* UNDO_EVENT = "itemsellundo";
  static constexpr const char* ERROR_TITLE_KEY = "generic_error_handling_title";
  static constexpr const char* ERROR_CONTENT_KEY = "generic_error_handling_subtitle";
  static constexpr const char* ERROR_BUTTON_KEY = "generic_okay";

  // `grid` is the grid that was on screen; `price` what the sale paid.
  UndoDisposeItemAction(MergeItemPtr item, InventorySlotPtr originalSlot, std::weak_ptr<MergeGrid> grid,
                        int price);

  std::optional<platform::SpriteReference> Icon() const override;
  void Execute() override;
  MergeItemPtr HeldItem() const override { return item_; }
  int Price() const { return price_; }

 private:
  bool ChargeBack() const;

  MergeItemPtr item_;
  InventorySlotPtr originalSlot_;
  std::weak_ptr<MergeGrid> grid_;
  int price_;
};

}  // namespace hollin
