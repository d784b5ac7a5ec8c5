#pragma once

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
