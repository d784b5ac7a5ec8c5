/*
 * Takes an item off the board for coins, or for nothing when its price is zero. Execute reads item
 * and price once, asks the player if the pricing rules call for it, then checks that the slot
 * still holds that item. Removal comes first, and payment, undo step, tracking and sound follow
 * only when it succeeds. The one price read at the start is shown, paid, recorded and tracked, so
 * these agree.
 */
#include "merge_board/selling/dispose_merge_item_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "platform/async/awaiters.h"
#include "ui/audio/audio_service.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

namespace {

// Outside the two real answers, 1 for yes and 0 for no, so the wait can tell an open question from
// a no.
constexpr int NO_ANSWER = -1;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The button's close action shares ownership of `answer`, so it can still write there after the
// waiting command has been cancelled and its frame is gone.
GenericPopupConfig::ButtonConfig Answer(std::string_view key, PopupButton::Type type,
                                        const std::shared_ptr<int>& answer, int value) {
  GenericPopupConfig::ButtonConfig button;
  button.text = LocalizePopupText(key);
  button.type = type;
  button.postCloseAction = [answer, value] { *answer = value; };
  return button;
}

}  // namespace

bool DisposeMergeItemCommand::ItemRequiresConfirm(const MergeItem& item, const IItemPricingService& pricing,
                                                  MergeItemService& items) {
  const std::string& family = item.Family();
  // Checked first, so a listed family or item is removed without a question whatever its tier or
  // generator.
  if (Contains(pricing.FamiliesNeverRequiringDisposeConfirm(), family) ||
      Contains(pricing.ItemsNeverRequiringDisposeConfirm(), item.TemplateId()))
    return false;
  // With a threshold of 5, a tier 5 item asks at once, while a tier 4 item goes on to the family
  // and generator rules.
  if (item.Tier() >= pricing.ItemTierToShowDisposeConfirmation()) return true;
  if (Contains(pricing.FamiliesAlwaysRequiringDisposeConfirm(), family)) return true;
  const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
  const bool isGenerator = config != nullptr && config->IsGenerator();
  // An item that is no generator itself still asks when its family has generators, unless that
  // family is among the exceptions.
  if (!isGenerator && !items.GetFamilyInfo(family).HasGenerators) return false;
  if (Contains(pricing.GeneratorDisposalExceptions(), family)) return false;
  return true;
}

// A price of 0 switches both text and button from selling to disposing, so no coins are promised.
void DisposeMergeItemCommand::ShowConfirmation(const MergeItem& item, int price,
                                               const std::shared_ptr<int>& answer) {
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(TITLE_KEY);
  config.contentText =
      price > 0 ? LocalizePopupText(SELL_CONTENT_KEY,
                                    {UiViewHelper::FormatCurrency(CurrencyType::SoftCurrency,
                                                                  std::to_string(price), false, false)})
                : LocalizePopupText(DISPOSE_CONTENT_KEY);
  if (const IItemConfig* itemConfig = item.ItemConfig()) {
    config.extraContentSprite = itemConfig->ItemSprite().name;
    config.extraContentSpriteScale = SPRITE_SCALE;
  }
  AddConfirmationButtons(
      config,
      Answer(price > 0 ? SELL_BUTTON_KEY : CONFIRM_BUTTON_KEY, PopupButton::Type::Negative, answer, 1),
      Answer(CANCEL_BUTTON_KEY, PopupButton::Type::Regular, answer, 0));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

platform::async::Task<bool> DisposeMergeItemCommand::Confirm(MergeItemPtr item, int price,
                                                             platform::async::CancellationToken token) {
  // Shared by this frame and both buttons, so a press ends the wait below.
  auto answer = std::make_shared<int>(NO_ANSWER);
  ShowConfirmation(*item, price, answer);
  // No popups scene to ask in: no.
  if (PopupsSceneController::Get() == nullptr) *answer = 0;
  // The frame keeps `answer` for the whole wait; a cancellation ends the wait before the next look.
  const int* given = answer.get();
  co_await platform::async::WaitUntil([given] { return *given != NO_ANSWER; }, platform::Timing::Update,
                                      token);
  co_return *answer == 1;
}

void DisposeMergeItemCommand::Complete(bool removed) const {
  if (completion_) completion_(removed);
}

platform::async::Task<> DisposeMergeItemCommand::Execute(platform::async::CancellationToken token) {
  // Held here for the whole run, so the item outlives its removal from the grid and can go into
  // the undo step.
  const MergeItemPtr item = slot_ ? slot_->Item() : nullptr;
  if (item == nullptr) {
    Complete(false);
    co_return;
  }
  const IItemPricingService& pricing = Hook<IItemPricingService>::Get();
  const int price = pricing.GetItemSellCoinsPrice(item->Tier(), item->Family());
  MergeItemService* items = MergeItemService::TryGet();
  // Without the item service, or during a tutorial, `asks` is false and the item goes without a
  // question.
  const bool asks = items != nullptr && ItemRequiresConfirm(*item, pricing, *items) &&
                    !Hook<ITutorialHook>::Get().IsTutorialRunning();
  bool confirmed = true;
  if (asks) confirmed = co_await Confirm(item, price, token);
  if (token.IsCancellationRequested()) co_return;
  // Declined, or moved or gone while the player was asked: nothing to remove here.
  if (!confirmed || slot_->Item() != item) {
    Complete(false);
    co_return;
  }

  const InventoryService* inventory = InventoryService::TryGet();
  const std::shared_ptr<MergeGrid> grid = inventory != nullptr ? inventory->ActiveMergeGrid() : nullptr;
  // Nothing has been paid or recorded yet, so a failed removal can simply report false.
  if (!grid || !grid->GetInventory().RemoveItem(item)) {
    Log::Error("Could not trash " + item->TemplateId() + "!");
    Complete(false);
    co_return;
  }
  // Controller and view may both be missing; the sale still counts then, and only the steps that
  // need them are skipped.
  MergeSceneController* controller = MergeSceneController::Get();
  MergeSlotView* view = controller != nullptr ? controller->GetSlotViewForSlot(slot_) : nullptr;
  if (price >= 1) {
    if (CurrencyService* currencies = CurrencyService::TryGet()) {
      currencies->Add(SOFT_CURRENCY, price, DISPOSAL_ACTION,
                      platform::Ptr<platform::Transform>(view != nullptr ? &view->transform() : nullptr));
    }
  }
  if (UndoService* undo = UndoService::TryGet())
    undo->AddUndoAction(std::make_unique<UndoDisposeItemAction>(item, slot_, grid, price));
  if (controller != nullptr) controller->SetSelectedMergeSlotView(nullptr);
  if (price > 0) {
    Hook<ITrackingHook>::Get().TrackEvent(
        SOLD_EVENT, {{"itemid", item->TemplateId()}, {"amountgained", std::to_string(price)}});
  } else {
    Hook<ITrackingHook>::Get().TrackEvent(TRASHED_EVENT, {{"itemid", item->TemplateId()}});
  }
  // Marked before the completion below, because the board's completion refreshes at once and would
  // otherwise redraw the slot without the animation.
  if (view != nullptr) view->AnimateNextRefresh();
  if (AudioService* audio = AudioService::TryGet())
    audio->PlaySound(price < 1 ? Sound::accent_trash : Sound::accent_sc);
  Complete(true);
}

}  // namespace hollin
