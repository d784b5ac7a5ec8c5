/*
 * Gives an info button its click action. Start settles the action once, from code or else from the
 * fields, and subscribes to the clickable on the same object; OnDestroy undoes the subscription.
 */
#include "merge_board/item_info/info_button_view.h"

#include <memory>

#include "frame/scenes/scene_commands.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "ui/clickables/a_clickable.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

namespace {

// Takes the id by value because the coroutine can outlive the click that started it. The screen is
// looked up only after the load, and if there is none by then nothing opens.
platform::async::Task<> OpenItemInfo(std::string itemId) {
  co_await MakeLoadSceneCommand<ItemInfoSceneController>(true)->Execute({});
  if (ItemInfoSceneController* screen = ItemInfoSceneController::Get()) screen->ShowItemInfo(itemId);
}

}  // namespace

void InfoButtonView::Start() {
  clickable_ = gameObject().GetComponent<AClickable>();
  // An action set before Start wins over the fields; one set later replaces the choice made here.
  if (!action_) {
    if (!isItemInfo && !popupDescriptionLoca.empty()) {
      // Copies the key, so later changes to the field don't reach the action.
      action_ = [key = popupDescriptionLoca] {
        PopupsSceneController* popups = PopupsSceneController::Get();
        if (popups == nullptr) return;
        GenericPopupConfig config;
        config.useCloseButton = true;
        config.useBackgroundCloseButton = true;
        LocalizationService* localization = LocalizationService::TryGet();
        config.contentText = localization != nullptr ? localization->GetLocalizedText(key) : key;
        popups->ShowSimplePopup(std::move(config));
      };
    } else if (isItemInfo && !itemId.empty()) {
      action_ = [id = itemId] { OpenItemInfo(id).Forget(); };
    }
  }
  if (clickable_ != nullptr)
    clickable_->AddOnClick(IClickable::ClickHandler::From(this, &InfoButtonView::OnClicked));
}

void InfoButtonView::OnDestroy() {
  if (clickable_ != nullptr)
    clickable_->RemoveOnClick(IClickable::ClickHandler::From(this, &InfoButtonView::OnClicked));
  clickable_ = nullptr;
}

void InfoButtonView::OnClicked(IClickable& /*clickable*/) {
  if (action_) action_();
}

}  // namespace hollin
