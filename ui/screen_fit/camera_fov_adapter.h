#pragma once
// Widens the camera's field of view on screens narrower than the reference phone and narrows it on
// wider ones, once, when the view is created: the camera's own field of view plus zoomMultiplier × (1 −
// its aspect ÷ the reference aspect), kept within 20° to 120° (a landscape desktop window would
// otherwise turn it negative). The camera is the wired one, or the one on this object.

#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::render {
class Camera;
}

namespace hollin {

class CameraFovAdapter : public platform::SceneComponent {
 public:
  static constexpr float MIN_FOV = 20;
  static constexpr float MAX_FOV = 120;

  platform::Vector2 gameReference{1125, 2436};
  float originalFov = 70;
  float zoomMultiplier = 30;
  platform::Ptr<platform::render::Camera> camera;

  float AdaptiveFov() const;
  float GetReferenceAspect() const { return gameReference.x / gameReference.y; }

 protected:
  void Awake() override;

 private:
  platform::render::Camera* target() const;
};

}  // namespace hollin
