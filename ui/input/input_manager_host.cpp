/*
 * Polls the wheel each frame; at sensitivity 0.03 a turn of 2 is raised as 0.06.
 */
#include "ui/input/input_manager_host.h"

#include "platform/engine/input.h"

namespace hollin {

void InputManagerHost::Update() {
  const float turn = platform::Input::mouseScrollDelta().y;
  if (turn == 0) return;
  const platform::Vector3 pointer = platform::Input::mousePosition();
  OnMouseScroll.Invoke({pointer.x, pointer.y}, turn * MouseScrollSensitivity);
}

}  // namespace hollin
