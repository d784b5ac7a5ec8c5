/*
 * Tweens the root's local position: an Intro jumps to fromPosition and travels to zero, while an
 * Outro shows the root first and travels to toPosition.
 */
#include "missions/toggles/local_move.h"

#include "platform/engine/game_object.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

void LocalMove::Execute(platform::Transform& root, float extraDelay) {
  platform::GameObject& object = root.gameObject();
  platform::Vector3 target = toPosition;
  if (type == Type::Intro) {
    // Set before the tween is made, so the root already waits at fromPosition during the delay.
    root.set_localPosition(fromPosition);
    target = platform::Vector3::zero();
  } else {
    object.SetActive(true);
  }
  platform::tween::Tween tween = platform::tween::DOLocalMove(root, target, duration)
                                     .SetEase(easing)
                                     .SetDelay(PerObjectDelay(delay, object) + extraDelay);
  HideOnOutroComplete(tween, type, object);
}

}  // namespace hollin
