/*
 * Drives the desktop window, or its offscreen surface, through the steps of the frame loop. In a
 * window, BeginFrame takes in events and measures real time, and EndFrame draws and then sleeps
 * off the rest of the frame. Offscreen, both do next to nothing, and the one picture is drawn when
 * WriteScreenshot asks for it.
 */
#include "app/desktop_front_end.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/png_file.h"
#include "platform/desktop/sound_device.h"
#include "platform/engine/application.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/render/frame_draw_list.h"

namespace hollin::app {

DesktopFrontEnd::DesktopFrontEnd(const CommandLine& options, bool offscreen)
    : offscreen_(offscreen),
      stepSeconds_(options.stepSeconds),
      window_(std::make_unique<platform::desktop::DesktopWindow>(
          platform::desktop::WindowOptions{.scale = options.scale, .offscreen = offscreen})),
      lastFrameStart_(wall_.RealtimeSeconds()) {
  if (!offscreen_) {
    sound_ = platform::desktop::OpenSoundDevice(platform::ContentRoot::path() / "audio");
    // The output is lent, not given: this object keeps owning it, and the pointer is null when no
    // device opened.
    platform::audio::AudioOutput::Install(sound_.get());
  }
}

DesktopFrontEnd::~DesktopFrontEnd() {
  // Taken back here because the members, the sound device among them, are destroyed right after
  // this body.
  if (sound_) platform::audio::AudioOutput::Install(nullptr);
}

double DesktopFrontEnd::BeginFrame(platform::Engine& engine) {
  if (offscreen_) return stepSeconds_;
  frameStart_ = wall_.RealtimeSeconds();
  window_->PumpEvents(engine);
  // A stall of 3 s moves the game by 0.25 s. The rest is dropped for good, since lastFrameStart_
  // still becomes the real start.
  double elapsed = std::min(frameStart_ - lastFrameStart_, MAX_FRAME_SECONDS);
  lastFrameStart_ = frameStart_;
  return elapsed;
}

void DesktopFrontEnd::EndFrame() {
  // Offscreen nobody looks until the screenshot, which draws its frame itself.
  if (offscreen_) return;
  DrawFrame();
  int rate = platform::Application::targetFrameRate > 0 ? platform::Application::targetFrameRate
                                                        : DEFAULT_FRAME_RATE;
  // Measured from the start of the frame, so the work done counts: at 60 frames a second, 10 ms of
  // work leaves about 6.7 ms to sleep. A late frame gives a negative wait and goes straight on.
  double wait = frameStart_ + 1.0 / rate - wall_.RealtimeSeconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void DesktopFrontEnd::DrawFrame() {
  window_->Draw(platform::render::FrameDrawList::commands());
  window_->Present();
}

bool DesktopFrontEnd::WriteScreenshot(const std::filesystem::path& file) {
  try {
    DrawFrame();
    if (!platform::desktop::WritePng(file, window_->Capture())) {
      platform::Debug::LogError("Cannot write the screenshot " + file.string());
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    platform::Debug::LogError(std::string("Cannot take a screenshot: ") + e.what());
    return false;
  }
}

}  // namespace hollin::app
