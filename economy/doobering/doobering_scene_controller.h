#pragma once
// The screen layer flights are drawn in: the scene "Doobering", loaded at boot and kept, a full-screen
// container above the other screens. It has no behaviour of its own and no UI state.

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class RectTransform;
}

namespace hollin {

class DooberingSceneView;
class InterfaceConfig;

class DooberingSceneController final : public ASceneController<DooberingSceneController, DooberingSceneView> {
 public:
  // Above every screen of the game, under the boot and error screens.
  static constexpr int SORTING_ORDER = 30000;
};

class DooberingSceneView final : public ASceneView<DooberingSceneView, DooberingSceneController> {
 public:
  const InterfaceConfig* interfaceConfig = nullptr;
  platform::Ptr<platform::ui::RectTransform> dooberContainer;

 protected:
  // Takes no place in the order the screens load in: it always lies above them, and the screens loaded
  // after it keep the draw order they have without it.
  void Awake() override;
};

}  // namespace hollin
