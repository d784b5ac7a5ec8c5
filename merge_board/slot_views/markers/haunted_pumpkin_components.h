#pragma once
// The face and the shadow of a haunted generator. The face's looping animations run on their own clock;
// its delay shifts their phase, so neighbouring generators do not move in step. They move and scale the
// face's picture, never its alpha, so the face fades and shows again like the shadow: one faded out for a
// drag and parked comes back visible.

#include <vector>

#include "merge_board/slot_views/markers/fading_marker_component.h"

namespace hollin {

class LoopingAnimation;

class HauntedPumpkinShadowComponent final : public FadingMarkerComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotHauntedPumpkinShadowComponent";
};

class HauntedPumpkinFaceComponent final : public FadingMarkerComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotHauntedPumpkinFaceComponent";

  std::vector<platform::Ptr<LoopingAnimation>> loopingAnimations;

  // Sets the phase delay of every looping animation of the face, in seconds.
  void Setup(float delay);
};

}  // namespace hollin
