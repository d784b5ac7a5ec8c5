#pragma once
// Tweens of a transform, bound to it (Kill(&transform) stops them; they die with it). Positions and
// rotations are world ones unless the name says Local; scales are local. Rotations take the shortest
// turn. Punches act on local values and end on the values they started from.

#include <vector>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/transform.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/tween.h"

namespace platform::tween {

enum class AxisConstraint {
  None,
  Y,  // turns about the vertical axis only
};

Tween DOMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform& transform, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);

// Euler degrees.
Tween DORotate(Transform& transform, Vector3 end, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 end, float duration);
Tween DORotateQuaternion(Transform& transform, Quaternion end, float duration);
// Turns to face `towards` (a world point, taken when the tween starts).
Tween DOLookAt(Transform& transform, Vector3 towards, float duration,
               AxisConstraint constraint = AxisConstraint::None, Vector3 up = Vector3::up());

Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);

// See Punch for vibrato and elasticity. The rotation punch is in Euler degrees about the local axes.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1, bool snapping = false);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// The world position along the path from where it is through `waypoints`.
Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);

}  // namespace platform::tween
