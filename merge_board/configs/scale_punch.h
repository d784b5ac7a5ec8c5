#pragma once
// A short scale punch that a designer hangs on a control's event (a tap refused, an item stored).

#include "platform/engine/event.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/vector3.h"

namespace platform {
class Transform;
}

namespace hollin {

struct ScalePunch {
  platform::Vector3 punch{0.2f, 0.2f, 0};
  float duration = 0.3f;
  int vibrato = 6;
  float elasticity = 0.5f;

  PLATFORM_RECORD(ScalePunch, punch, duration, vibrato, elasticity)
};

// Each raise of `event` punches `target`'s scale, finishing a punch still running first so that the
// scale always returns to where it was; nothing once `target` is gone.
void AddScalePunch(platform::Event<>& event, platform::Transform& target, const ScalePunch& punch);

}  // namespace hollin
