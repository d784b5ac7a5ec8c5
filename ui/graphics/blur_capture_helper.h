#pragma once
// Captures a camera into a blurred texture for popup backgrounds. The capture is a fraction of the
// screen (captureScaling, halved again on devices with less than 1.5 GB of memory), kept in its
// holder between captures and made again only when the size changes. The blur runs `blurIterations`
// times pass 0 into a temporary texture and pass 1 back, through a pooled command buffer.
//
// Without a material in the settings the content's "BlurCaptureMaterial" is used; without either the
// capture is not blurred and an error is logged.

#include <functional>
#include <memory>

#include "platform/engine/json_record.h"
#include "platform/engine/math/vector2_int.h"

namespace platform::render {
class Camera;
class Material;
class RenderTexture;
}  // namespace platform::render

namespace hollin {

struct BlurCaptureSettings {
  float captureScaling = 0.25f;
  int blurStrength = 8;
  int blurIterations = 2;
  platform::render::Material* captureBlurMaterial = nullptr;
  PLATFORM_RECORD(BlurCaptureSettings, captureScaling, blurStrength, blurIterations, captureBlurMaterial)
};

// Holds the capture texture between captures.
class IBlurCaptureRenderTexture {
 public:
  virtual ~IBlurCaptureRenderTexture() = default;
  virtual std::shared_ptr<platform::render::RenderTexture> RenderTexture() const = 0;
  virtual void SetRenderTexture(std::shared_ptr<platform::render::RenderTexture> texture) = 0;
};

class BlurCaptureHelper {
 public:
  static constexpr float LOW_MEMORY_MULTIPLIER = 0.5f;
  static constexpr const char* DEFAULT_MATERIAL = "BlurCaptureMaterial";

  // The screen times scaling (and the memory multiplier), truncated; at least 1 × 1 (Capture logs an
  // error when it had to raise a side to one pixel).
  static platform::Vector2Int Size(float scaling);
  static void Capture(IBlurCaptureRenderTexture& holder, platform::render::Camera& camera,
                      const BlurCaptureSettings& settings,
                      const std::function<void()>& afterCameraRender = {});
  static void ExecuteBlur(platform::render::RenderTexture& texture, platform::render::Material& material,
                          int strength, int iterations);
};

}  // namespace hollin
