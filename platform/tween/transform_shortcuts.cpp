/*
 * Builds tweens over one property of a Transform from a getter and setter pair that hold a raw
 * pointer to it. Each one passes through Bound, which makes the transform the tween's target.
 * Nothing is read when a tween is made: the getter supplies the start value when the tween starts,
 * and the setter is then called with each blended value. Single-axis moves share MoveAxis, and the
 * punches and the path use their own makers.
 */
#include "platform/tween/transform_shortcuts.h"

#include <memory>
#include <utility>

#include "platform/tween/tween_core.h"

namespace platform::tween {
namespace {

// The target is what lets Kill(&transform) find the tween. It matters because the getter and
// setter keep a bare pointer that must not be used after the transform is gone.
Tween Bound(Tween tween, Transform& transform, bool snapping = false) {
  tween.SetTarget(&transform);
  if (snapping) tween.SetOptions(true);
  return tween;
}

// One component of a position, the others left as they are at every step.
Tween MoveAxis(Transform& transform, int axis, bool local, float end, float duration, bool snapping) {
  Transform* t = &transform;
  auto read = [t, axis, local] {
    Vector3 p = local ? t->localPosition() : t->position();
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
  };
  auto write = [t, axis, local](float value) {
    // Reading the whole position afresh lets a DOMoveX and a DOMoveY run at the same time without
    // undoing each other. With axis 0 and a value of 5, (2, 7, 1) becomes (5, 7, 1).
    Vector3 p = local ? t->localPosition() : t->position();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    if (local) {
      t->set_localPosition(p);
    } else {
      t->set_position(p);
    }
  };
  // This is a float tween, so snapping rounds only the moved component, whereas DOMove rounds all
  // three.
  return Bound(To<float>(read, write, end, duration), transform, snapping);
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 end, float duration, bool snapping) {
  Transform* t = &transform;
  return Bound(
      To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, end, duration),
      transform, snapping);
}

Tween DOMoveX(Transform& transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 0, false, end, duration, snapping);
}
Tween DOMoveY(Transform& transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 1, false, end, duration, snapping);
}
Tween DOMoveZ(Transform& transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 2, false, end, duration, snapping);
}

Tween DOLocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
  Transform* t = &transform;
  return Bound(To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); },
                           end, duration),
               transform, snapping);
}

Tween DOLocalMoveX(Transform& transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 0, true, end, duration, snapping);
}
Tween DOLocalMoveY(Transform& transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 1, true, end, duration, snapping);
}
Tween DOLocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
  return MoveAxis(transform, 2, true, end, duration, snapping);
}

// The angles become a quaternion at once, so whole turns are lost: from no rotation, an end of 270
// degrees about Y turns 90 degrees the other way.
Tween DORotate(Transform& transform, Vector3 end, float duration) {
  return DORotateQuaternion(transform, Quaternion::Euler(end), duration);
}

Tween DOLocalRotate(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Bound(
      To<Quaternion>([t] { return t->localRotation(); }, [t](Quaternion q) { t->set_localRotation(q); },
                     Quaternion::Euler(end), duration),
      transform);
}

Tween DORotateQuaternion(Transform& transform, Quaternion end, float duration) {
  Transform* t = &transform;
  return Bound(
      To<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->set_rotation(q); }, end, duration),
      transform);
}

// The end is worked out from the start rotation and the position at startup, so later movement of
// the transform does not change it. SetRelative has no effect on a computed end, and `up` is used
// only without the Y constraint.
Tween DOLookAt(Transform& transform, Vector3 towards, float duration, AxisConstraint constraint, Vector3 up) {
  Transform* t = &transform;
  auto facing = [t, towards, constraint, up](Quaternion start) {
    Vector3 direction = towards - t->position();
    if (constraint == AxisConstraint::Y) {
      // Only the heading changes: the turn between the flat forward and the flat direction.
      Vector3 forward = start * Vector3::forward();
      forward.y = 0;
      direction.y = 0;
      // With no usable heading, such as a target straight above, the end equals the start and the
      // tween runs without turning.
      if (forward.sqrMagnitude() < 1e-10f || direction.sqrMagnitude() < 1e-10f) return start;
      // The turn is multiplied on the left, so it is about the world's vertical axis and keeps the
      // tilt of the start. A flat forward of (0, 0, 1) and a flat direction of (3, 0, 0) give a
      // quarter turn.
      return Quaternion::AngleAxis(Vector3::SignedAngle(forward, direction, Vector3::up()), Vector3::up()) *
             start;
    }
    if (direction.sqrMagnitude() < 1e-10f) return start;
    return Quaternion::LookRotation(direction, up);
  };
  return Bound(detail::ToComputed<Quaternion>([t] { return t->rotation(); },
                                              [t](Quaternion q) { t->set_rotation(q); }, facing, duration),
               transform);
}

Tween DOScale(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Bound(
      To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, end, duration),
      transform);
}

Tween DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, Vector3(end, end, end), duration);
}

Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
  Transform* t = &transform;
  return Bound(Punch([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, punch,
                     duration, vibrato, elasticity),
               transform, snapping);
}

Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  return Bound(Punch([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, punch,
                     duration, vibrato, elasticity),
               transform);
}

Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  // The punch swings an offset from zero; the rotation is the start turned by it.
  auto start = std::make_shared<Quaternion>();
  // Reading also records the start rotation, so it must run before the first write. The quaternion
  // is shared because the two lambdas are stored separately and both need the same one.
  auto read = [t, start] {
    *start = t->localRotation();
    return Vector3::zero();
  };
  // Multiplying on the right swings about the transform's own axes. The last offset is zero, which
  // writes the recorded start back.
  auto write = [t, start](Vector3 offset) { t->set_localRotation(*start * Quaternion::Euler(offset)); };
  return Bound(Punch(read, write, punch, duration, vibrato, elasticity), transform);
}

Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
             int resolution) {
  Transform* t = &transform;
  return Bound(Path([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); },
                    std::move(waypoints), duration, type, resolution),
               transform);
}

}  // namespace platform::tween
