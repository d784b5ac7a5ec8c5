#pragma once
// Read-write access to the render pipeline's shadow settings, always those of the pipeline in use at
// the call. Our pipeline exposes them as plain fields, so each property forwards; the settings screen
// switches the main light's shadows through it (by way of GraphicsQualityHelper), the debug tools the
// shadow resolution.

#include "frame/hooks/frame_hooks.h"
#include "platform/engine/math/vector3.h"

namespace hollin {

class ExposeGraphicsParameters {
 public:
  static bool MainLightCastShadows();
  static void MainLightCastShadows(bool on);
  static bool AdditionalLightCastShadows();
  static void AdditionalLightCastShadows(bool on);
  static int MainLightShadowResolution();
  static void MainLightShadowResolution(int resolution);
  static int AdditionalLightShadowResolution();
  static void AdditionalLightShadowResolution(int resolution);
  static float Cascade2Split();
  static void Cascade2Split(float split);
  static platform::Vector3 Cascade4Split();
  static void Cascade4Split(platform::Vector3 splits);
  static bool SoftShadowsEnabled();
  static void SoftShadowsEnabled(bool on);
};

// What the frame's graphics helpers reach through Hook<IGraphicsParametersHook>; the UI service
// installs it when it starts.
class GraphicsParametersHook final : public IGraphicsParametersHook {
 public:
  void SetMainLightCastShadows(bool on) override { ExposeGraphicsParameters::MainLightCastShadows(on); }
};

}  // namespace hollin
