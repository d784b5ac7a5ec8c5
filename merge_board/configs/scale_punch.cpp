/*
 * Subscribes a handler that plays a configured scale punch on a transform each time an event is
 * raised.
 */
#include "merge_board/configs/scale_punch.h"

#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace hollin {

void AddScalePunch(platform::Event<>& event, platform::Transform& target, const ScalePunch& punch) {
  // The handler lives as long as the event keeps it, possibly longer than the transform, so it
  // holds a Ptr and its own copy of the punch values.
  platform::Ptr<platform::Transform> weak(&target);
  event.Add(platform::Event<>::Handler::FromLambda([weak, punch] {
    platform::Transform* live = weak.get();
    if (live == nullptr) return;
    // The true completes the running tween instead of stopping it midway, which would leave a
    // half-punched scale as the new base.
    platform::tween::Kill(live, true);
    platform::tween::DOPunchScale(*live, punch.punch, punch.duration, punch.vibrato, punch.elasticity);
  }));
}

}  // namespace hollin
