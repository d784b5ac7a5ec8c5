#pragma once
// The input manager's scene component, on the persistent object "InputManager". Each frame in which the
// mouse wheel turned it raises OnMouseScroll with the pointer's screen position and the wheel's turn
// times MouseScrollSensitivity, so on the desktop a wheel turn zooms like a pinch. Touch devices have
// no wheel and never raise it.

#include "platform/engine/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class InputManagerHost : public platform::SceneComponent {
 public:
  float MouseScrollSensitivity = 0.03f;
  platform::Event<platform::Vector2, float> OnMouseScroll;

 protected:
  void Update() override;
};

}  // namespace hollin
