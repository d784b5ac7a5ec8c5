/*
 * Builds the sign-out confirmation's scene in code and handles its two buttons. Both end in
 * CloseDialog, which releases whoever awaits Closed(); confirming signs out first.
 */
#include "ui/cloud_dialogs/cloud_sign_out_scene_controller.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "save/firebase/firebase_service.h"
#include "ui/components/dialog_widgets.h"

namespace hollin {
namespace {

void BuildCloudSignOutScene(platform::Scene& /*scene*/) {
  platform::GameObject& root = DialogWidgets::DimmedRoot("CloudSignOut", 0);
  auto& view = root.AddComponent<CloudSignOutSceneView>();
  view.canvas = root.GetComponent<platform::ui::Canvas>();
  view.hideOnAwake = true;
  platform::Transform& panel = DialogWidgets::Panel(root.transform(), "Panel", {900, 760}).transform();
  DialogWidgets::Label(panel, "Title", {800, 120}, {0, 270}, 72, "cloud_sign_out_title");
  DialogWidgets::Label(panel, "Description", {800, 240}, {0, 80}, 44, "cloud_sign_out_description");
  // The buttons mirror each other around the panel's centre: 360 wide at x -200 and 200, they span
  // -380 to -20 and 20 to 380, inside the panel's half width of 450.
  view.cancelButton =
      &DialogWidgets::Button(panel, "CancelButton", {360, 130}, {-200, -240}, "generic_cancel");
  view.confirmButton =
      &DialogWidgets::Button(panel, "ConfirmButton", {360, 130}, {200, -240}, "button_label_confirm");
}

PLATFORM_SCENE("CloudSignOut", &BuildCloudSignOutScene);

}  // namespace

void CloudSignOutSceneController::Awake() {
  CloudSignOutSceneView* view = View();
  if (view == nullptr) return;
  using Handler = platform::Delegate<void()>;
  if (view->confirmButton != nullptr)
    view->confirmButton->onClick += Handler::From(this, &CloudSignOutSceneController::Confirm);
  if (view->cancelButton != nullptr)
    view->cancelButton->onClick += Handler::From(this, &CloudSignOutSceneController::Cancel);
}

void CloudSignOutSceneController::Confirm() {
  // Confirm is public, so a call while the dialog is not open must not sign the player out.
  if (!IsOpen()) return;
  if (FirebaseService* firebase = FirebaseService::TryGet()) firebase->SignOut();
  // Cancel is just the closing step, and it runs even when there is no cloud service to sign out
  // from.
  Cancel();
}

void CloudSignOutSceneController::Cancel() {
  CloseDialog();
}

}  // namespace hollin
