#pragma once
// The desktop front end (OpenTTD's SDL video driver), built only with SDL2 (HOLLIN_HAS_DESKTOP).
// In a window: SDL's events go into the engine before each frame, every frame is drawn and presented,
// a frame moves the clock by the real time since the last (at most MAX_FRAME_SECONDS) and frames are
// paced to Application::targetFrameRate (60 when unset), and the sounds play through the sound device
// while the window is open (silent without one). Offscreen, for screenshots: frames of --step game
// time, as fast as they can, no input, no sound, and only the picture written is drawn.

#include <memory>

#include "app/command_line.h"
#include "app/front_end.h"
#include "platform/engine/clock.h"

namespace platform::audio {
class AudioOutput;
}
namespace platform::desktop {
class DesktopWindow;
}

namespace hollin::app {

// After a stall the game skips time instead of racing.
inline constexpr double MAX_FRAME_SECONDS = 0.25;
inline constexpr int DEFAULT_FRAME_RATE = 60;

class DesktopFrontEnd final : public FrontEnd {
 public:
  // Opens the window (or the offscreen surface) at --scale; throws std::runtime_error when SDL cannot.
  DesktopFrontEnd(const CommandLine& options, bool offscreen);
  ~DesktopFrontEnd() override;

  FrontEndKind kind() const override { return offscreen_ ? FrontEndKind::Offscreen : FrontEndKind::Window; }
  double BeginFrame(platform::Engine& engine) override;
  void EndFrame() override;
  void DrawFrame() override;
  bool WriteScreenshot(const std::filesystem::path& file) override;

 private:
  bool offscreen_;
  double stepSeconds_;
  std::unique_ptr<platform::desktop::DesktopWindow> window_;
  // Null offscreen and without a device.
  std::unique_ptr<platform::audio::AudioOutput> sound_;
  platform::SystemClock wall_;
  double lastFrameStart_ = 0;
  double frameStart_ = 0;
};

}  // namespace hollin::app
