#pragma once
// The face and the shadow of a haunted generator. The face's looping animations run on their own clock;
// its delay shifts their phase, so neighbouring generators do not move in step.

#include <vector>

#include "merge_board/slot_views/markers/fading_marker_component.h"

namespace hollin {

class HauntedPumpkinShadowComponent final : public FadingMarkerComponent {};

class HauntedPumpkinFaceComponent final : public FadingMarkerComponent {
 public:
  // Sets the phase delay of every looping animation of the face, in seconds.
  void Setup(float delay);
  float AnimationDelay() const { return animationDelay_; }

 protected:
  // The face's alpha is its animations' own: spawning and despawning leave it alone.
  bool SetsAlphaOnSpawn() const override { return false; }

 private:
  float animationDelay_ = 0;
};

}  // namespace hollin
