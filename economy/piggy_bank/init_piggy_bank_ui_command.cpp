/*
 * Connects the bank tab's buttons to two ways of opening the bank, with a key item or with a store
 * purchase. Execute only installs listeners; the services are looked up when a tap arrives. The
 * key path does its work after a confirmation popup has closed, while the purchase path runs a
 * detached command whose callback turns the buttons back on. Purchase callbacks hold the tab
 * through a platform::Ptr and test it before use.
 */
#include "economy/piggy_bank/init_piggy_bank_ui_command.h"

#include <string>
#include <vector>

#include "city/i_city_popup_hook.h"
#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_keys.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_ui_view.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/piggy_bank/purchase_piggy_bank_iap_command.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/utils/task_extensions.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/items/merge_item.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/ptr.h"
#include "save/game_data/game_data_service.h"
#include "shop/i_in_app_purchase_service_hook.h"
#include "ui/clickables/clickable_button.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

namespace {

// Empty without an interface config; the popup then gets an empty sprite name.
std::string ConfirmationSprite() {
  const auto* config = platform::ConfigsCollection::Get().GetConfig<InterfaceConfig>();
  return config != nullptr ? config->piggyBankConfirmationSprite.name : std::string();
}

// Both buttons change together, so a purchase begun from one also blocks the other. A button the
// view does not have is skipped.
void SetPurchaseButtonsInteractable(PiggyBankUIView& view, bool interactable) {
  if (view.iapOpenButton) view.iapOpenButton->SetInteractable(interactable);
  if (view.discountIapOpenButton) view.discountIapOpenButton->SetInteractable(interactable);
}

// Holds the command for the purchase's length.
platform::async::Task<> RunPurchase(std::shared_ptr<PurchasePiggyBankIAPCommand> command) {
  platform::async::Task<> run = command->Execute({});
  co_await run;
}

}  // namespace

void InitPiggyBankUICommand::Execute() {
  PiggyBankUIView& view = *view_;
  // Each part of the view is optional, so a tab without a discount button, for example, still gets
  // its other listeners.
  if (view.piggyBankView) view.piggyBankView->Init(Hook<ICityPopupHook>::Get().PoolRoot());
  if (view.openButton) view.openButton->SetListener([] { HandleOpenTapped(); });
  const platform::Ptr<PiggyBankUIView> tab = &view;
  const auto buy = [tab] {
    if (tab) HandleIapTapped(*tab);
  };
  if (view.iapOpenButton) view.iapOpenButton->SetListener(buy);
  if (view.discountIapOpenButton) view.discountIapOpenButton->SetListener(buy);
  if (view.infoButton)
    view.infoButton->AddOnClick(IClickable::ClickHandler::FromLambda(
        [](IClickable&) { Hook<ICityPopupHook>::Get().ShowPiggyBankTutorialCard(); }));
}

void InitPiggyBankUICommand::HandleOpenTapped() {
  PiggyBankService* bank = PiggyBankService::TryGet();
  if (bank == nullptr) return;
  // Decides only the texts and whether the button has an action: without a key it merely closes
  // the popup.
  const bool hasKey = !PiggyBankKeySlots().empty();
  GenericPopupConfig popup;
  popup.titleText = LocalizePopupText(TITLE_KEY);
  popup.contentText = LocalizePopupText(hasKey ? CONFIRM_KEY : MISSING_KEY);
  popup.extraContentSprite = ConfirmationSprite();
  popup.extraContentSpriteScale = CONFIRMATION_SPRITE_SCALE;
  popup.useCloseButton = true;
  popup.useBackgroundCloseButton = true;
  GenericPopupConfig::ButtonConfig button;
  button.text = LocalizePopupText(hasKey ? OPEN_KEY : CLOSE_KEY);
  button.type = PopupButton::Type::Regular;
  if (hasKey) {
    button.postCloseAction = [] {
      PiggyBankService* bank = PiggyBankService::TryGet();
      if (bank == nullptr) return;
      // Looked up again: the key may have been merged or sold, or the bank opened, while the popup was up.
      const std::vector<InventorySlotPtr> keys = PiggyBankKeySlots();
      // Both tests come before anything is changed, so an outdated confirmation leaves the key and
      // the save as they were.
      if (keys.empty() || !bank->CanOpen()) return;
      // The lock has to precede the clearing of the slot; in the other order a save in between
      // could record the key as gone with no rewards granted.
      if (GameDataService* save = GameDataService::TryGet()) save->LockSerialisation(bank);
      keys.front()->Clear();
      if (MergeSceneController* board = MergeSceneController::Get()) board->Refresh();
      Hook<ICityPopupHook>::Get().Hide();
      bank->Open(false);
    };
  }
  popup.buttonConfigs.push_back(std::move(button));
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(popup)).Execute();
}

void InitPiggyBankUICommand::HandleIapTapped(PiggyBankUIView& view) {
  // Switched off before anything else, so a second tap cannot start another purchase while this
  // one runs.
  SetPurchaseButtonsInteractable(view, false);
  if (!Hook<IInAppPurchaseServiceHook>::Get().Initialized()) {
    Hook<ICityPopupHook>::Get().ShowNoInternetPopup();
    return;
  }
  const platform::Ptr<PiggyBankUIView> tab = &view;
  // This callback is what turns the buttons back on. The purchase may outlast the tab, hence the
  // test of the handle.
  auto command = std::make_shared<PurchasePiggyBankIAPCommand>([tab] {
    if (tab) SetPurchaseButtonsInteractable(*tab, true);
  });
  // The tap handler returns at once; the coroutine's shared pointer keeps the command alive until
  // the purchase ends.
  SafeFireAndForget(RunPurchase(std::move(command)));
}

}  // namespace hollin
