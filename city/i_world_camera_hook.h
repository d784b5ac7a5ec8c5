#pragma once
// The camera of the town, for screens that place things over the world. Installed with
// Hook<IWorldCameraHook>::Set by the city's world scene once it exists; until then there is none.

namespace platform::render {
class Camera;
}

namespace hollin {

class IWorldCameraHook {
 public:
  virtual ~IWorldCameraHook() = default;
  virtual platform::render::Camera* MainGameCamera() const { return nullptr; }
};

}  // namespace hollin
