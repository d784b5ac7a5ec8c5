/*
 * Compares the distance to a target with a limit each frame and raises an event when the result
 * flips.
 */
#include "ui/components/set_distance_state.h"

#include "frame/configs/float_value.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace hollin {

void SetDistanceState::Awake() {
  distanceCheckState = initState;
}

void SetDistanceState::Update() {
  platform::Transform* target = distanceTargetTransform.get();
  float limit = 0;
  if (target == nullptr) {
    if (!reportedMissing_) {
      reportedMissing_ = true;
      platform::Debug::LogError("SetDistanceState on " + gameObject().name() + " has no distance target");
    }
    return;
  }
  if (!Limit(limit)) return;

  platform::Vector3 difference = target->position() - transform().position();
  if (useGroundLevelDistance) difference.y = 0;
  // Comparing squares avoids a square root: a difference of (3, 0, 4) gives 25, which is outside
  // for a limit of 5.
  const bool inside = difference.sqrMagnitude() < limit * limit;
  if (inside == distanceCheckState) return;
  if (inside) {
    onShow.Invoke();
  } else {
    onHide.Invoke();
  }
  // Stored after the event, so a handler that reads distanceCheckState still sees the previous
  // state.
  distanceCheckState = inside;
}

bool SetDistanceState::Limit(float& limit) {
  if (type == DistanceType::Float) {
    limit = distanceFloat;
    return true;
  }
  if (distance != nullptr) {
    limit = distance->value;
    return true;
  }
  if (!reportedMissing_) {
    // The flag is shared with the missing target report in Update, so one component logs at most
    // one of the two messages.
    reportedMissing_ = true;
    platform::Debug::LogError("SetDistanceState on " + gameObject().name() + " has no distance value");
  }
  return false;
}

}  // namespace hollin
