/*
 * Renders a camera into the holder's texture and blurs it in place. Capture works out the size,
 * reuses or replaces the texture, gives it to the holder, renders, runs the caller's callback, and
 * then lets ExecuteBlur work on the result. The texture is what carries over between captures, and
 * the holder owns that state, not the helper.
 */
#include "ui/graphics/blur_capture_helper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/configs_collection.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/render/camera.h"
#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace hollin {
namespace {

// One side in pixels: 1920 at 0.25 gives 480. NaN and infinity are caught before the cast, which
// would be undefined for them. The flag is set but not cleared here, so one variable serves both
// sides; the 16384 cap does not set it.
int Scaled(int screen, float factor, bool& clamped) {
  const float value = static_cast<float>(screen) * factor;
  // Tiny screens and bad scalings still capture one pixel.
  if (!std::isfinite(value) || value < 1) {
    clamped = true;
    return 1;
  }
  return static_cast<int>(std::min(value, 16384.0f));
}

platform::Vector2Int CaptureSize(float scaling, bool& clamped) {
  const int memory = platform::SystemInfo::systemMemorySize();
  // A reading of zero or less keeps the full scale. With 1024, a 1920 x 1080 screen at 0.25 gives
  // 240 x 135; 1536 is still halved, 1537 is not.
  const float multiplier = memory >= 1 && memory < 1537 ? BlurCaptureHelper::LOW_MEMORY_MULTIPLIER : 1.0f;
  return {Scaled(platform::Screen::width(), scaling * multiplier, clamped),
          Scaled(platform::Screen::height(), scaling * multiplier, clamped)};
}

platform::render::Material* BlurMaterial(const BlurCaptureSettings& settings) {
  if (settings.captureBlurMaterial != nullptr) return settings.captureBlurMaterial;
  return dynamic_cast<platform::render::Material*>(
      platform::ConfigsCollection::Get().FindByName(BlurCaptureHelper::DEFAULT_MATERIAL));
}

}  // namespace

platform::Vector2Int BlurCaptureHelper::Size(float scaling) {
  bool clamped = false;
  return CaptureSize(scaling, clamped);
}

void BlurCaptureHelper::Capture(IBlurCaptureRenderTexture& holder, platform::render::Camera& camera,
                                const BlurCaptureSettings& settings,
                                const std::function<void()>& afterCameraRender) {
  bool clamped = false;
  const platform::Vector2Int size = CaptureSize(settings.captureScaling, clamped);
  if (clamped) {
    platform::Debug::LogError("BlurCaptureHelper: property 'captureScaling' (" +
                              std::to_string(settings.captureScaling) +
                              ") gives a capture below one pixel on this screen; capturing " +
                              std::to_string(size.x) + " x " + std::to_string(size.y));
  }
  std::shared_ptr<platform::render::RenderTexture> texture = holder.RenderTexture();
  if (texture && (texture->width != size.x || texture->height != size.y)) {
    texture->Release();
    texture = nullptr;
  }
  if (!texture) {
    texture = std::make_shared<platform::render::RenderTexture>(
        size.x, size.y, 24, platform::render::RenderTextureFormat::ARGB32);
  }
  holder.SetRenderTexture(texture);

  // The camera takes a raw pointer, so the local shared pointer has to outlive the reset to null
  // below, even if the callback changes the holder.
  camera.targetTexture = texture.get();
  camera.Render();
  // The camera still targets the texture here, and whatever the callback draws into it is blurred
  // too.
  if (afterCameraRender) afterCameraRender();
  if (platform::render::Material* material = BlurMaterial(settings)) {
    ExecuteBlur(*texture, *material, settings.blurStrength, settings.blurIterations);
  } else {
    platform::Debug::LogError(
        std::string("BlurCaptureHelper: property 'captureBlurMaterial' is not set and there "
                    "is no material named ") +
        DEFAULT_MATERIAL + "; the capture is not blurred");
  }
  camera.targetTexture = nullptr;
}

void BlurCaptureHelper::ExecuteBlur(platform::render::RenderTexture& texture,
                                    platform::render::Material& material, int strength, int iterations) {
  using platform::render::Shader;
  static const int TEMPORARY = Shader::PropertyToID("_TemporaryBuffer");
  static const int STRENGTH = Shader::PropertyToID("_BlurStrength");
  platform::render::CommandBuffer* buffer = platform::render::CommandBufferPool::Get();
  platform::render::RenderTextureDescriptor descriptor = texture.descriptor();
  descriptor.depthBufferBits = 0;
  buffer->GetTemporaryRT(TEMPORARY, descriptor, platform::render::FilterMode::Bilinear);
  material.SetInt(STRENGTH, strength);
  // Each round ends back in `texture`, so the result is there whatever the count. Zero or a
  // negative count leaves the capture unblurred.
  for (int i = 0; i < iterations; ++i) {
    buffer->Blit(&texture, TEMPORARY, &material, 0);
    buffer->Blit(TEMPORARY, &texture, &material, 1);
  }
  buffer->ReleaseTemporaryRT(TEMPORARY);
  // The blits are only recorded up to this point, so the buffer must run before it returns to the
  // pool.
  platform::render::Graphics::ExecuteCommandBuffer(*buffer);
  platform::render::CommandBufferPool::Release(buffer);
}

}  // namespace hollin
