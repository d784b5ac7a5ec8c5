#pragma once
// The sign-out confirmation: confirm signs out on this device (FirebaseService::SignOut) and closes,
// cancel only closes. Its scene is preloaded at boot.

#include "frame/scenes/scene_view.h"
#include "platform/async/task.h"
#include "ui/cloud_dialogs/a_dialog_scene_controller.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class CloudSignOutSceneView;

class CloudSignOutSceneController final
    : public ADialogSceneController<CloudSignOutSceneController, CloudSignOutSceneView> {
 public:
  void Confirm();
  void Cancel();

 protected:
  void Awake() override;

 private:
};

class CloudSignOutSceneView final : public ASceneView<CloudSignOutSceneView, CloudSignOutSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::Button* confirmButton = nullptr;
  platform::ui::Button* cancelButton = nullptr;
};

}  // namespace hollin
