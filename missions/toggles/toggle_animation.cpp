/*
 * Runs lists of shared animation assets against one root transform. Awake and the three Play
 * methods all go through RunEach, differing only in the list, the extra delay and whether Init or
 * Execute is called. The root is looked up anew on each of these calls, so a changed explicit root
 * counts from the next play on.
 */
#include "missions/toggles/toggle_animation.h"

#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/transform.h"

namespace hollin {

platform::Transform& ToggleAnimation::Root() const {
  if (useExplicitRoot) {
    if (platform::Transform* root = explicitRoot.get()) return *root;
  }
  return transform();
}

void ToggleAnimation::Awake() {
  platform::Transform& root = Root();
  // An asset that stands in several lists, or twice in one, gets Init once for each entry.
  for (const auto* list : {&intros, &outros, &updates}) {
    RunEach(*list, [&root](ToggleAnimationBase& animation) { animation.Init(root); });
  }
}

void ToggleAnimation::PlayIntro() {
  Play(intros, introDelayDuration);
}
void ToggleAnimation::PlayOutro() {
  Play(outros, outroDelayDuration);
}
void ToggleAnimation::PlayUpdate() {
  Play(updates, updateDelayDuration);
}

void ToggleAnimation::Play(const std::vector<ToggleAnimationBase*>& animations, float extraDelay) {
  platform::Transform& root = Root();
  RunEach(animations,
          [&root, extraDelay](ToggleAnimationBase& animation) { animation.Execute(root, extraDelay); });
}

void ToggleAnimation::RunEach(const std::vector<ToggleAnimationBase*>& animations,
                              const std::function<void(ToggleAnimationBase&)>& run) {
  for (ToggleAnimationBase* animation : animations) {
    if (!animation) continue;
    // The try block sits inside the loop, so an exception ends one animation's call and not the
    // loop.
    try {
      run(*animation);
    } catch (const std::exception& error) {
      platform::Debug::LogException(error);
    }
  }
}

}  // namespace hollin
