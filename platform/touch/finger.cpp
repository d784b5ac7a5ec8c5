/*
 * Answers what a finger points at, in the GUI and in the world, from its current screen position
 * and not from where it went down.
 */
#include "platform/touch/finger.h"

#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/touch/touch_library.h"

namespace platform::touch {

bool Finger::IsOverGui() const {
  return TouchLibrary::PointOverGui(ScreenPosition);
}

Ray Finger::GetRay(const render::Camera* camera) const {
  if (!camera) camera = render::Camera::main();
  if (!camera) throw std::logic_error("A finger's ray needs a camera: none given and none tagged MainCamera");
  return camera->ScreenPointToRay(Vector3(ScreenPosition.x, ScreenPosition.y, 0));
}

}  // namespace platform::touch
