/*
 * Gives the slot effects their shared clock and the helpers that drive their shape animations.
 * OnSpawn sets the end time that OnFadeOut and Update measure against, then hands over to the
 * derived StartVfx; despawn and the end of a drag go to StopVfx.
 */
#include "merge_board/slot_views/vfx/a_vfx_component.h"

#include <algorithm>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/tween/tween_animation.h"

namespace hollin {

void RestartVfxAnimations(const VfxAnimations& animations) {
  for (const auto& animation : animations) {
    if (platform::tween::TweenAnimation* each = animation.get()) {
      // Shown first, since RewindVfxAnimations may have hidden the object.
      each->gameObject().SetActive(true);
      each->DORestart();
    }
  }
}

void PauseVfxAnimations(const VfxAnimations& animations) {
  for (const auto& animation : animations) {
    if (platform::tween::TweenAnimation* each = animation.get()) each->DOPause();
  }
}

void RewindVfxAnimations(const VfxAnimations& animations, bool hide) {
  for (const auto& animation : animations) {
    if (platform::tween::TweenAnimation* each = animation.get()) {
      each->DORewind();
      if (hide) each->gameObject().SetActive(false);
    }
  }
}

void AVfxComponent::ShowRoot(bool shown) const {
  if (platform::GameObject* object = root.get()) object->SetActive(shown);
}

void AVfxComponent::OnSpawn() {
  vfxEndTime_ = platform::Time::time + duration;
  ShowRoot(true);
  StartVfx();
}

void AVfxComponent::OnDespawn() {
  StopVfx();
}

// Started at 10 with a duration of 1, it returns 0.6 at 10.4 and 0 from 11 on.
float AVfxComponent::OnFadeOut() {
  return std::max(0.0f, vfxEndTime_ - platform::Time::time);
}

void AVfxComponent::OnDragEnded() {
  StopVfx();
}

void AVfxComponent::RunNextFrame(std::function<void()> action) {
  nextFrameAction_ = std::move(action);
  nextFrameAfter_ = platform::Time::frameCount;
}

void AVfxComponent::Update() {
  // An action set in frame 100 is skipped by an Update still in frame 100 and runs in 101. It is
  // moved out and cleared before the call, so it may itself schedule another.
  if (nextFrameAction_ && platform::Time::frameCount > nextFrameAfter_) {
    std::function<void()> action = std::move(nextFrameAction_);
    nextFrameAction_ = nullptr;
    action();
  }
  if (platform::Time::time < vfxEndTime_) return;
  if (platform::GameObject* object = root.get(); object != nullptr && object->activeSelf()) ShowRoot(false);
}

void AVfxComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  // An original of another type leaves the duration as it was.
  if (const auto* source = dynamic_cast<const AVfxComponent*>(&original)) duration = source->duration;
}

}  // namespace hollin
