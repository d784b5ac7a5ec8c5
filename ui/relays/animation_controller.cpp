/*
 * Passes each call on to the wired legacy animation. Play, Stop and Blend fetch it through one
 * lookup that logs the operation's name and yields null when nothing is wired, so each caller just
 * skips its call.
 */
#include "ui/relays/animation_controller.h"

#include <string>

#include "platform/canvas/clone_references.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::anim::LegacyAnimation* AnimationController::Animation(std::string_view operation) const {
  platform::anim::LegacyAnimation* found = animation.get();
  if (found == nullptr) {
    platform::Debug::LogError("AnimationController on " + gameObject().name() + ": " +
                              std::string(operation) + " without an animation");
  }
  return found;
}

void AnimationController::Play() {
  if (auto* legacy = Animation("Play")) legacy->Play();
}

void AnimationController::Stop() {
  if (auto* legacy = Animation("Stop")) legacy->Stop();
}

void AnimationController::Blend(std::string_view animationName, float duration) {
  if (auto* legacy = Animation("Blend")) legacy->Blend(animationName, duration);
}

void AnimationController::CopyStateFrom(const platform::Component& original) {
  const auto* source = dynamic_cast<const AnimationController*>(&original);
  // An original of another type leaves the animation field as it was.
  if (!source) return;
  // CloneReference gets both components as well as the pointer, so the result can depend on where
  // the copy stands.
  animation = platform::ui::detail::CloneReference(source->animation, original, *this);
}

}  // namespace hollin
