/*
 * Adjusts a camera's field of view once, in Awake, to the shape of its screen.
 */
#include "ui/screen_fit/camera_fov_adapter.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/render/camera.h"

namespace hollin {

platform::render::Camera* CameraFovAdapter::target() const {
  return camera ? camera.get() : GetComponent<platform::render::Camera>();
}

float CameraFovAdapter::AdaptiveFov() const {
  const platform::render::Camera* view = target();
  // Without a camera the reference aspect stands in, which makes the correction zero.
  const float aspect = view ? view->aspect() : GetReferenceAspect();
  // With the defaults, an aspect of 0.4 against the reference 0.462 gives 70 + 30 × 0.134, about
  // 74.
  return platform::Mathf::Clamp(originalFov + zoomMultiplier * (1 - aspect / GetReferenceAspect()), MIN_FOV,
                                MAX_FOV);
}

void CameraFovAdapter::Awake() {
  platform::render::Camera* view = target();
  if (!view) return;
  // Must come before AdaptiveFov, which starts from this field.
  originalFov = view->fieldOfView;
  view->fieldOfView = AdaptiveFov();
}

}  // namespace hollin
