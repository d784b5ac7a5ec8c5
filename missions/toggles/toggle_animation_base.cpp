/*
 * Gives the animations two shared helpers: a staggered start time and the hiding at the end of an
 * outro.
 */
#include "missions/toggles/toggle_animation_base.h"

#include <cstdint>

#include "frame/utils/random_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace hollin {

float ToggleAnimationBase::PerObjectDelay(platform::Vector2 minMax, const platform::Object& object) {
  const float n = RandomUtils::Normalized(static_cast<uint32_t>(object.GetInstanceID()));
  // With minMax (1, 3) and n = 0.25 the delay is 1 + 2 x 0.25 = 1.5.
  return minMax.x + (minMax.y - minMax.x) * n;
}

void ToggleAnimationBase::HideOnOutroComplete(platform::tween::Tween& tween, Type type,
                                              platform::GameObject& object) {
  if (type != Type::Outro) return;
  // The object may be destroyed while the tween runs, so the callback keeps a handle and checks
  // it.
  tween.OnComplete([target = platform::Ptr<platform::GameObject>(&object)] {
    if (platform::GameObject* hidden = target.get()) hidden->SetActive(false);
  });
}

}  // namespace hollin
