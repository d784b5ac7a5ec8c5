/*
 * Puts an object back to a neutral pose through methods without arguments. Position and scale are
 * set relative to the parent, while ResetRotation sets the world rotation and so also cancels a
 * parent's turn.
 */
#pragma once
// Transform resets for animation and UI events.

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace hollin {

class TransformHelper : public platform::SceneComponent {
 public:
  void ResetPosition() { transform().set_localPosition(platform::Vector3::zero()); }
  void ResetRotation() { transform().set_rotation(platform::Quaternion::identity()); }
  void ResetScale() { transform().set_localScale(platform::Vector3::one()); }
  void SetScaleZero() { transform().set_localScale(platform::Vector3::zero()); }
};

}  // namespace hollin
