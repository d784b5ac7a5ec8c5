/*
 * Builds the sign-in dialog's scene in code and runs its buttons. The builder stores the buttons
 * in the view, Awake binds them to SignIn or CloseDialog, and SignIn awaits the cloud service
 * before it closes the dialog.
 */
#include "ui/cloud_dialogs/cloud_sign_in_scene_controller.h"

#include "frame/utils/task_extensions.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "save/firebase/firebase_service.h"
#include "ui/components/dialog_widgets.h"

namespace hollin {
namespace {

using platform::cloud::Provider;

void BuildCloudSignInScene(platform::Scene& /*scene*/) {
  platform::GameObject& root = DialogWidgets::DimmedRoot("CloudSignIn", 0);
  auto& view = root.AddComponent<CloudSignInSceneView>();
  view.canvas = root.GetComponent<platform::ui::Canvas>();
  view.hideOnAwake = true;
  platform::Transform& panel = DialogWidgets::Panel(root.transform(), "Panel", {900, 1150}).transform();
  DialogWidgets::Label(panel, "Title", {800, 120}, {0, 460}, 72, "cloud_sign_in_title");
  DialogWidgets::Label(panel, "Description", {800, 200}, {0, 290}, 44, "cloud_sign_in_description");
  // The three provider buttons sit 170 apart (90, -80, -250) and are 140 high, which leaves a gap
  // of 30 between them.
  view.googleButton =
      &DialogWidgets::Button(panel, "GoogleButton", {700, 140}, {0, 90}, "cloud_sign_in_google");
  view.appleButton =
      &DialogWidgets::Button(panel, "AppleButton", {700, 140}, {0, -80}, "cloud_sign_in_apple");
  view.facebookButton =
      &DialogWidgets::Button(panel, "FacebookButton", {700, 140}, {0, -250}, "cloud_sign_in_facebook");
  view.closeButton = &DialogWidgets::Button(panel, "CloseButton", {420, 120}, {0, -450}, "generic_cancel");
}

PLATFORM_SCENE("CloudSignIn", &BuildCloudSignInScene);

}  // namespace

void CloudSignInSceneController::Awake() {
  CloudSignInSceneView* view = View();
  if (view == nullptr) return;
  const auto bind = [this](platform::ui::Button* button, Provider provider) {
    if (button == nullptr) return;
    // The provider is captured by value because the click comes long after bind has returned. The
    // answer of SignIn is dropped here, since SignIn closes the dialog itself.
    button->onClick +=
        platform::Delegate<void()>::FromLambda([this, provider] { SafeFireAndForget(SignIn(provider)); });
  };
  bind(view->googleButton, Provider::Google);
  bind(view->appleButton, Provider::Apple);
  bind(view->facebookButton, Provider::Facebook);
  if (view->closeButton != nullptr)
    view->closeButton->onClick += platform::Delegate<void()>::FromLambda([this] { CloseDialog(); });
}

platform::async::Task<bool> CloudSignInSceneController::SignIn(Provider provider) {
  FirebaseService* firebase = FirebaseService::TryGet();
  // One sign-in at a time: a second tap while the provider's page is up changes nothing.
  if (firebase == nullptr || signingIn_) co_return false;
  // Set before the await, so a tap that arrives while this coroutine is suspended already finds it
  // true.
  signingIn_ = true;
  const bool signedIn = co_await firebase->SignInWithProvider(provider);
  // The scene may have closed (a reload) while the provider answered: then only the answer is left.
  if (Get() != this) co_return signedIn;
  // Cleared after a refusal too, so the player can try the same or another provider in the dialog
  // that is still open.
  signingIn_ = false;
  if (signedIn) CloseDialog();
  co_return signedIn;
}

}  // namespace hollin
