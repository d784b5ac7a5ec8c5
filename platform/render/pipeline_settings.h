#pragma once
// The render pipeline's settings in use: shadows and the world pass's scale. Plain fields, written at
// run time; a write takes effect on the next rendered frame and lasts until the next write or the end
// of the run. Nothing here is saved: the game restores what the player chose from its preferences.

#include "platform/engine/math/vector3.h"

namespace platform::render {

struct PipelineSettings {
  bool mainLightCastShadows = true;
  bool additionalLightCastShadows = false;
  int mainLightShadowResolution = 2048;
  int additionalLightShadowResolution = 512;
  float cascade2Split = 0.25f;
  Vector3 cascade4Split{0.067f, 0.2f, 0.467f};
  bool softShadows = true;
  float renderScale = 1;
};

class RenderPipeline {
 public:
  // The one settings asset in use.
  static PipelineSettings& settings();
  // Back to the asset's values, as a new run starts.
  static void ResetSettings();
};

}  // namespace platform::render
