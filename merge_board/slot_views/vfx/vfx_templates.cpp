/*
 * Creates tweens that wait for code to play them, and builds from two of them a shape that grows
 * while it fades.
 */
#include "merge_board/slot_views/vfx/vfx_templates.h"

#include <utility>

#include "platform/canvas/image.h"

namespace hollin {

platform::tween::TweenAnimation& AddVfxAnimation(platform::GameObject& object,
                                                 platform::tween::TweenAnimationType type, float seconds,
                                                 platform::tween::Ease ease) {
  auto& animation = object.AddComponent<platform::tween::TweenAnimation>();
  animation.type = type;
  animation.duration = seconds;
  animation.ease = ease;
  animation.autoPlay = false;
  animation.autoKill = false;
  return animation;
}

platform::GameObject& AddGrowingFadingShape(platform::GameObject& parent, std::string sprite,
                                            platform::Color color, platform::Vector2 anchorMin,
                                            platform::Vector2 anchorMax, float fromScale, float toScale,
                                            float seconds, VfxAnimations& animations) {
  platform::GameObject& shape =
      AddTintedPicture(parent.transform(), std::move(sprite), color, anchorMin, anchorMax).gameObject();
  // The tween is given only its end value, so the starting size has to be set on the transform.
  shape.transform().set_localScale({fromScale, fromScale, fromScale});
  auto& grow = AddVfxAnimation(shape, platform::tween::TweenAnimationType::Scale, seconds,
                               platform::tween::Ease::OutQuad);
  grow.endValue = {toScale, toScale, toScale};
  // Same length, opposite easing: halfway through, a growth from 0.6 to 1.5 has covered 75% (scale
  // 1.275) while the fade has covered only 25%, so the shape is large before it gets faint.
  auto& fade = AddVfxAnimation(shape, platform::tween::TweenAnimationType::Fade, seconds,
                               platform::tween::Ease::InQuad);
  fade.endFloat = 0;
  // Appended, not assigned, so a caller can gather several shapes in one list.
  animations.emplace_back(&grow);
  animations.emplace_back(&fade);
  return shape;
}

}  // namespace hollin
