/*
 * Plays a scale punch on the component's own transform, with strength and length taken from
 * settings that a clone copies.
 */
#include "economy/doobering/doober_punch_scale_animation.h"

#include "platform/engine/transform.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace hollin {

void DooberPunchScaleAnimation::Do() {
  // Finishing the running punch first lets quick hits each start from the resting scale instead of
  // adding up.
  platform::tween::Complete(&transform());
  platform::tween::DOPunchScale(transform(), dooberScale, dooberScaleDuration, 10, 1);
}

void DooberPunchScaleAnimation::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const DooberPunchScaleAnimation*>(&original);
  if (!source) return;
  dooberScale = source->dooberScale;
  dooberScaleDuration = source->dooberScaleDuration;
}

}  // namespace hollin
