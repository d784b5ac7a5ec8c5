#pragma once
// The scene references the screen agents draw with, as a config asset so agent configs can name it:
// where pooled objects wait, the rectangle flights are drawn in, the town's camera and the target
// registry. The game's resolver reads them from the HUD, the doobering scene, the city and the
// doobering service; each is null while its owner is not there.

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace platform {
class Transform;
struct Vector3;
}  // namespace platform
namespace platform::render {
class Camera;
}
namespace platform::ui {
class RectTransform;
}

namespace hollin {

class DooberTargetsManager;

class ADooberingAgentProjectReferencesResolver : public platform::ScriptableObject {
 public:
  virtual platform::Transform* PoolsRoot() const = 0;
  virtual platform::ui::RectTransform* DooberingContainer() const = 0;
  virtual platform::render::Camera* MainGameCamera() const = 0;
  virtual ::hollin::DooberTargetsManager* DooberTargetsManager() const = 0;

  // The transform's screen point as a local point of the doobering container: a UI rectangle's world
  // position is already a screen point, anything else is projected by the main game camera. False
  // without a container, without a camera for a world object, or when the point cannot be converted.
  bool LocalPointInContainer(const platform::Transform& transform, platform::Vector3& local) const;
};

class DooberingAgentProjectReferencesResolver final : public ADooberingAgentProjectReferencesResolver {
 public:
  // The HUD's pools root.
  platform::Transform* PoolsRoot() const override;
  // The doobering scene's container.
  platform::ui::RectTransform* DooberingContainer() const override;
  platform::render::Camera* MainGameCamera() const override;
  ::hollin::DooberTargetsManager* DooberTargetsManager() const override;

  PLATFORM_RECORD(DooberingAgentProjectReferencesResolver)
};

}  // namespace hollin
