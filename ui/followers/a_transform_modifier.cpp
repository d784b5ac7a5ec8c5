/*
 * Three engine callbacks each compare updateMode with their own phase, so for one mode a single
 * callback passes its frame time to Apply.
 */
#include "ui/followers/a_transform_modifier.h"

#include "platform/engine/time.h"

namespace hollin {

void ATransformModifier::Update() {
  if (updateMode == UpdateMode::EveryFrame) Apply(platform::Time::deltaTime);
}

void ATransformModifier::FixedUpdate() {
  if (updateMode == UpdateMode::FixedStep) Apply(platform::Time::fixedDeltaTime);
}

void ATransformModifier::LateUpdate() {
  if (updateMode == UpdateMode::LateUpdate) Apply(platform::Time::deltaTime);
}

}  // namespace hollin
