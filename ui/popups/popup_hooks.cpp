/*
 * Turns popups into tasks that lower layers can await. Each awaited popup shares a completion
 * source between its buttons, its close action and the returned task, so whichever way it ends
 * completes the task. Without a popups controller the task completes at once, so no caller hangs.
 * The storage error is different: nobody awaits it, and it is opened directly instead of through
 * the controller's queue.
 */
#include "ui/popups/popup_hooks.h"

#include <exception>
#include <utility>

#include "frame/log/log.h"
#include "platform/async/task_completion_source.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

using platform::async::TaskCompletionSource;

// A one-button popup that completes its task when it is closed or replaced.
platform::async::Task<> ShowAcknowledged(std::string_view titleKey, std::string_view contentKey) {
  TaskCompletionSource<> closed;
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(titleKey);
  config.contentText = LocalizePopupText(contentKey);
  // The lambda keeps its own copy of the source, which completes the same task and outlives this
  // function. TrySetResult tolerates a second completion.
  config.closeAction = [closed]() mutable { closed.TrySetResult(); };
  GenericPopupConfig::ButtonConfig okay;
  okay.text = LocalizePopupText(BUTTON_LABEL_OKAY);
  // closeAction does not cover the popup's own buttons, so the okay button needs the same
  // completion; without it, pressing okay would leave the caller waiting.
  okay.postCloseAction = config.closeAction;
  config.buttonConfigs.push_back(std::move(okay));
  PopupsSceneController* popups = PopupsSceneController::Get();
  if (popups == nullptr) {
    closed.TrySetResult();
  } else {
    popups->ShowSimplePopup(std::move(config));
  }
  return closed.task();
}

}  // namespace

void PopupHooks::ShowStorageWriteError() {
  // Called from the save writer, which must go on whatever the popup does.
  try {
    // Uses the standard error title, as only the message key is passed. Open throws when no
    // template matches; the catch below turns that into a log entry.
    ShowErrorPopupCommand(std::string(STORAGE_WRITE_ERROR_KEY)).Execute();
  } catch (const std::exception& error) {
    Log::Error(std::string("The storage write error popup failed: ") + error.what());
  }
}

platform::async::Task<> PopupHooks::ShowPatchNotes(std::string titleKey, std::string descriptionKey) {
  // ShowAcknowledged is a plain function and looks both texts up before it returns, so views of
  // these local strings live long enough.
  return ShowAcknowledged(titleKey, descriptionKey);
}

platform::async::Task<bool> PopupHooks::ShowSoftUpdateAvailable() {
  TaskCompletionSource<bool> chosen;
  GenericPopupConfig config;
  config.titleText = LocalizePopupText(SOFT_UPDATE_TITLE_KEY);
  config.contentText = LocalizePopupText(SOFT_UPDATE_CONTENT_KEY);
  GenericPopupConfig::ButtonConfig update;
  update.text = LocalizePopupText(BUTTON_LABEL_CONFIRM);
  update.type = PopupButton::Type::Positive;
  update.postCloseAction = [chosen]() mutable { chosen.TrySetResult(true); };
  GenericPopupConfig::ButtonConfig dismiss;
  dismiss.text = LocalizePopupText(BUTTON_LABEL_DISMISS);
  dismiss.postCloseAction = [chosen]() mutable { chosen.TrySetResult(false); };
  // Also makes any other way of closing, including replacement, count as dismiss, so the task then
  // yields false.
  AddConfirmationButtons(config, std::move(update), std::move(dismiss));
  PopupsSceneController* popups = PopupsSceneController::Get();
  if (popups == nullptr) {
    // Without a popup the answer is the same as a dismissal: no update.
    chosen.TrySetResult(false);
  } else {
    popups->ShowSimplePopup(std::move(config));
  }
  return chosen.task();
}

platform::async::Task<> PopupHooks::ShowDeviceNotSupported() {
  return ShowAcknowledged(DEVICE_NOT_SUPPORTED_TITLE_KEY, DEVICE_NOT_SUPPORTED_CONTENT_KEY);
}

}  // namespace hollin
