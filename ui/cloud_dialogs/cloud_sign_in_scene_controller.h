#pragma once
// The cloud sign-in dialog: one button per account provider and a close button. A provider's button
// signs in through FirebaseService::SignInWithProvider; a successful sign-in closes the dialog, a
// cancelled or failed one leaves it open (the service logs why). Loaded on its first use.

#include "frame/scenes/scene_view.h"
#include "platform/async/task.h"
#include "platform/cloud/provider.h"
#include "ui/cloud_dialogs/a_dialog_scene_controller.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class CloudSignInSceneView;

class CloudSignInSceneController final
    : public ADialogSceneController<CloudSignInSceneController, CloudSignInSceneView> {
 public:
  // True when the provider signed the player in; the dialog is closed then.
  platform::async::Task<bool> SignIn(platform::cloud::Provider provider);

 protected:
  void Awake() override;

 private:
  bool signingIn_ = false;
};

class CloudSignInSceneView final : public ASceneView<CloudSignInSceneView, CloudSignInSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::Button* googleButton = nullptr;
  platform::ui::Button* appleButton = nullptr;
  platform::ui::Button* facebookButton = nullptr;
  platform::ui::Button* closeButton = nullptr;
};

}  // namespace hollin
