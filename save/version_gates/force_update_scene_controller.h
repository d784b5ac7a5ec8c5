#pragma once
// The force-update screen: the running version is below the lowest the game still serves. It stays until
// closed; only Hide (the debug tools) closes it. The boot waits for it to go.

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class ForceUpdateSceneView;

class ForceUpdateSceneController final
    : public ASceneController<ForceUpdateSceneController, ForceUpdateSceneView> {
 public:
  static constexpr auto UI_STATE = hollin::UIState::PopupDefault;

  hollin::UIState UIState() const override { return UI_STATE; }
  // Closes the screen.
  void Hide() override;

  // The update button: to the store.
  void OnUpdateClicked();

 protected:
  void Awake() override;
};

class ForceUpdateSceneView final : public ASceneView<ForceUpdateSceneView, ForceUpdateSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::Button* updateButton = nullptr;
};

}  // namespace hollin
