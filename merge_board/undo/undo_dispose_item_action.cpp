/*
 * Reverses a disposal in a fixed order: charge the price, move any occupant out of the original
 * slot, put the item in, reset the slot's view and report the event. The charge comes first, so a
 * refused payment returns before the board has changed.
 */
#include "merge_board/undo/undo_dispose_item_action.h"

#include <string>

#include "economy/currency/currency_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_engine/configs/merge_item_config.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

namespace {

void ShowNotEnoughCoinsPopup() {
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(UndoDisposeItemAction::ERROR_TITLE_KEY);
  config.contentText = LocalizePopupText(UndoDisposeItemAction::ERROR_CONTENT_KEY);
  GenericPopupConfig::ButtonConfig okay;
  okay.text = LocalizePopupText(UndoDisposeItemAction::ERROR_BUTTON_KEY);
  okay.type = PopupButton::Type::Regular;
  config.buttonConfigs.push_back(std::move(okay));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

}  // namespace

UndoDisposeItemAction::UndoDisposeItemAction(MergeItemPtr item, InventorySlotPtr originalSlot,
                                             std::weak_ptr<MergeGrid> grid, int price)
    : item_(std::move(item)), originalSlot_(std::move(originalSlot)), grid_(std::move(grid)), price_(price) {}

std::optional<platform::SpriteReference> UndoDisposeItemAction::Icon() const {
  // The pointer cast gives null for a null config as well as for one of another type, so a single
  // check covers every case without an icon.
  const auto* config = item_ ? dynamic_cast<const MergeItemConfig*>(item_->ItemConfig()) : nullptr;
  if (config == nullptr) return std::nullopt;
  return config->ItemSprite();
}

bool UndoDisposeItemAction::ChargeBack() const {
  // A price of 0 or less never reaches the currency service, so such an undo succeeds even when no
  // service exists.
  if (price_ < 1) return true;
  CurrencyService* currencies = CurrencyService::TryGet();
  if (currencies == nullptr) return false;
  bool paid = false;
  CurrencyDeductOptions options;
  options.ignoreThreshold = true;
  // The flag is a local captured by reference, so this callback must not run after ChargeBack has
  // returned.
  options.confirmCallback = [&paid] { paid = true; };
  options.notEnoughCallback = [] { ShowNotEnoughCoinsPopup(); };
  // Without a spend confirmation the outcome is known when this returns.
  currencies->TryDeduct(SOFT_CURRENCY, price_, UNDO_ACTION, options);
  return paid;
}

void UndoDisposeItemAction::Execute() {
  if (!item_ || !originalSlot_) return;
  if (!ChargeBack()) return;
  // SetItem would clear an occupied slot by itself, but the occupant has to be copied out first to
  // reach the queue.
  if (!originalSlot_->IsEmpty()) {
    MergeItemPtr occupant = originalSlot_->Item();
    originalSlot_->Clear();
    if (std::shared_ptr<MergeGrid> grid = grid_.lock()) grid->GetItemQueue().Add(std::move(occupant));
  }
  originalSlot_->SetItem(item_);
  if (MergeSceneController* controller = MergeSceneController::Get()) {
    if (MergeSlotView* view = controller->GetSlotViewForSlot(originalSlot_)) view->ResetItemRoot();
  }
  // An undo that cost nothing sends no event.
  if (price_ > 0) {
    Hook<ITrackingHook>::Get().TrackEvent(
        UNDO_EVENT, {{"itemid", item_->TemplateId()}, {"amountspent", std::to_string(price_)}});
  }
}

}  // namespace hollin
