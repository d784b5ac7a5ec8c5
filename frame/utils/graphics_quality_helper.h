#pragma once
// The player's graphics settings, kept in the player preferences: the high frame rate (60, else 30 fps)
// and the main light's shadows, both on by default. The frame rate takes effect at UpdateTargetFps; the
// shadows go through the render pipeline's hook and do nothing while its owner has not installed it.

namespace hollin {

class GraphicsQualityHelper {
 public:
  // Player preference: 1 (the default) asks for the high frame rate.
  static constexpr const char* HIGH_FPS_MODE_PREF = "CUSTOMISATION_HIGH_FPS_MODE";
  static constexpr int HIGH_TARGET_FPS = 60;
  static constexpr int LOW_TARGET_FPS = 30;

  // Player preference: 1 (the default) switches the main light's shadows on.
  static constexpr const char* SHADOWS_PREF = "CUSTOMISATION_SHADOWS";

  // Sets the application's target frame rate from the high-fps preference.
  static void UpdateTargetFps();
  // The main light's shadows, through the render pipeline's parameters.
  static void SetShadows(bool on);
};

}  // namespace hollin
