#pragma once
// The phases of one engine frame, in the order Engine::Step runs them.

namespace platform {

enum class Timing {
  Initialization = 0,  // start of the frame: main-thread dispatch, pending scene loads
  FixedUpdate = 1,     // each fixed step
  Update = 2,          // after Start/Update hooks
  LateUpdate = 3,      // after LateUpdate hooks
  PostLateUpdate = 4,  // end of frame, before deferred destroys
};

inline constexpr int TIMING_COUNT = 5;

}  // namespace platform
