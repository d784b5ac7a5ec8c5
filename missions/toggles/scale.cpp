/*
 * Scales the root, or each of its direct children, with one tween per object. Execute chooses the
 * objects and Apply animates each: an Intro from fromScale to one, an Outro from the present scale
 * to toScale.
 */
#include "missions/toggles/scale.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

void Scale::Execute(platform::Transform& root, float extraDelay) {
  if (!applyToAllChildren) {
    Apply(root, extraDelay);
    return;
  }
  if (type == Type::Outro) root.gameObject().SetActive(true);
  for (int i = 0; i < root.childCount(); ++i) Apply(*root.GetChild(i), extraDelay);
  if (type != Type::Outro) return;
  // The tweens in Apply belong to the children, so the root needs its own hiding. The larger delay
  // bound stands for the slowest child: duration 0.4, delay (0, 1) and extra delay 0.5 hide the
  // root after 1.9 seconds.
  platform::tween::DelayedCall(
      duration + std::max(delay.x, delay.y) + extraDelay,
      [object = platform::Ptr<platform::GameObject>(&root.gameObject())] {
        if (platform::GameObject* hidden = object.get()) hidden->SetActive(false);
      },
      /*ignoreTimeScale=*/true)
      .SetTarget(&root);
}

void Scale::Apply(platform::Transform& target, float extraDelay) const {
  platform::GameObject& object = target.gameObject();
  // Shown for an Intro too: a child an earlier Outro hid would otherwise grow unseen.
  object.SetActive(true);
  if (type == Type::Intro) target.set_localScale(fromScale);
  const platform::Vector3 end = type == Type::Intro ? platform::Vector3::one() : toScale;
  platform::tween::Tween tween = platform::tween::DOScale(target, end, duration)
                                     .SetEase(easing)
                                     .SetDelay(PerObjectDelay(delay, object) + extraDelay);
  HideOnOutroComplete(tween, type, object);
}

}  // namespace hollin
