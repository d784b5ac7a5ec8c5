#pragma once
// The templates of the slot effects: the component stretched over its slot, its root on a child (shown
// while the effect plays), and the tweened shapes that draw the effect under the root.

#include <string>

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "merge_board/slot_views/tinted_picture.h"
#include "merge_board/slot_views/vfx/a_vfx_component.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween_animation.h"

namespace hollin {

template <class T>
T& BuildVfx(platform::Transform* parent, float duration) {
  T& vfx = CreateComponentRoot<T>(parent);
  vfx.root = &SlotUiObject("Root", &vfx.transform(), {0, 0}, {1, 1});
  vfx.duration = duration;
  // An effect dropped by the next refresh plays out first, whether that refresh animates or not.
  vfx.forceAnimateFadeOut = true;
  return vfx;
}

// A tween animation of `object` that the effect plays from code (no auto-play, kept for restarts).
platform::tween::TweenAnimation& AddVfxAnimation(platform::GameObject& object,
                                                 platform::tween::TweenAnimationType type, float seconds,
                                                 platform::tween::Ease ease);

// A picture over [anchorMin, anchorMax] of `parent` that grows from `fromScale` to `toScale` and fades
// out over `seconds`; its two animations are appended to `animations`.
platform::GameObject& AddGrowingFadingShape(platform::GameObject& parent, std::string sprite,
                                            platform::Color color, platform::Vector2 anchorMin,
                                            platform::Vector2 anchorMax, float fromScale, float toScale,
                                            float seconds, VfxAnimations& animations);

}  // namespace hollin
