#pragma once
// Raises onShow when its target comes within a distance of this object and onHide when it leaves,
// checked every frame. Inside means strictly closer than the limit: at the limit it counts as outside.
// The state starts as initState, so a far target with initState true raises onHide on the first frame.
// With useGroundLevelDistance the difference in height is ignored.
//
// The target is distanceTargetTransform; without one it logs once and checks nothing.

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Transform;
}

namespace hollin {

class FloatValue;

class SetDistanceState : public platform::SceneComponent {
 public:
  // Config assets store these numbers.
  enum class DistanceType { FloatValue = 0, Float = 1 };

  // Wired by the scene builder.
  DistanceType type = DistanceType::FloatValue;
  float distanceFloat = 0;
  const FloatValue* distance = nullptr;  // the shared limit when type is FloatValue
  platform::Event<> onShow;
  platform::Event<> onHide;
  bool initState = false;
  bool useGroundLevelDistance = false;
  platform::Ptr<platform::Transform> distanceTargetTransform;

  // Whether the target was inside at the last check.
  bool distanceCheckState = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // False (logged once) when the limit has no source.
  bool Limit(float& limit);

  bool reportedMissing_ = false;
};

}  // namespace hollin
