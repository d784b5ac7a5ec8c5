#pragma once
// The engine clocks of the current frame. Written only by Engine::Step; read by everyone.

namespace platform {

struct Time {
  static inline float deltaTime = 0;          // scaled game time of this frame
  static inline float unscaledDeltaTime = 0;  // real frame time, clamped to maximumDeltaTime
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedUnscaledDeltaTime = 0.02f;
  static inline float time = 0;          // scaled game time since start
  static inline float unscaledTime = 0;  // unscaled frame time since start
  static inline float fixedTime = 0;
  static inline double realtimeSinceStartup = 0;  // wall clock since start, advances even when paused
  static inline float timeScale = 1;
  static inline float maximumDeltaTime = 0.3333f;
  static inline int frameCount = 0;
  static inline bool inFixedTimeStep = false;

  // Back to the values of a fresh engine.
  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    time = unscaledTime = fixedTime = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    maximumDeltaTime = 0.3333f;
    frameCount = 0;
    inFixedTimeStep = false;
  }
};

}  // namespace platform
