#pragma once
// Where a camera's view is drawn into its target texture. Headless there is none: a render into a
// texture only counts (RenderTexture::renderCount) and the texture gets no pixels. The window, on or
// off screen, installs its renderer here while it is open; it draws what the camera shows and hands
// the texture its pixels.

namespace platform::render {

class Camera;
class RenderTexture;

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual void RenderCamera(const Camera& camera, RenderTexture& target) = 0;

  // The device in use; null headless. The installer keeps it alive until it installs null.
  static RenderDevice* Current() { return current_; }
  static void Install(RenderDevice* device) { current_ = device; }

 private:
  static inline RenderDevice* current_ = nullptr;
};

}  // namespace platform::render
