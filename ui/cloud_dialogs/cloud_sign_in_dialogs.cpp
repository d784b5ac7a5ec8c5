/*
 * Loads and opens a cloud dialog through the UI service, then suspends the caller until that
 * dialog closes.
 */
#include "ui/cloud_dialogs/cloud_sign_in_dialogs.h"

#include "frame/log/log.h"
#include "ui/cloud_dialogs/cloud_sign_in_scene_controller.h"
#include "ui/cloud_dialogs/cloud_sign_out_scene_controller.h"
#include "ui/game_ui_service.h"

namespace hollin {
namespace {

template <class TController>
platform::async::Task<> ShowAndAwaitClose() {
  GameUIService* ui = GameUIService::TryGet();
  if (ui == nullptr) co_return;
  co_await ui->Load<TController>(true, true);
  TController* controller = TController::Get();
  if (controller == nullptr || !controller->IsOpen()) {
    Log::Error("The dialog " + TController::Ref().sceneName + " could not be shown");
    co_return;
  }
  // Asked for only once the dialog is open: after an earlier close the old task is already
  // complete and would end the wait at once.
  co_await controller->Closed();
}

}  // namespace

platform::async::Task<> CloudSignInDialogs::ShowSignInDialog() {
  return ShowAndAwaitClose<CloudSignInSceneController>();
}

platform::async::Task<> CloudSignInDialogs::ShowSignOutConfigDialog() {
  return ShowAndAwaitClose<CloudSignOutSceneController>();
}

}  // namespace hollin
