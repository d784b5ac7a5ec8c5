#include "merge_board/configs/scale_punch.h"

#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"
#include "platform/tween/transform_shortcuts.h"
#include "platform/tween/tween.h"

namespace hollin {

void AddScalePunch(platform::Hook<>& hook, platform::Transform& target, const ScalePunch& punch) {
  platform::Ptr<platform::Transform> weak(&target);
  hook.AddListener([weak, punch] {
    platform::Transform* live = weak.get();
    if (live == nullptr) return;
    platform::tween::Kill(live, true);
    platform::tween::DOPunchScale(*live, punch.punch, punch.duration, punch.vibrato, punch.elasticity);
  });
}

}  // namespace hollin
