/*
 * Joins a window backend from the SDL module to the engine, in both directions. The backend asks
 * the engine for screen size, fonts and sprites through the one HOST object, while DesktopWindow
 * turns the backend's events into queued input and hands it draw commands. An open window also
 * occupies two global slots, the render device and the text metrics, which the constructor fills
 * and the destructor gives up. Cameras with a target texture come in through the render device
 * slot and leave their pixels in that texture.
 */
#include "platform/desktop/desktop_window.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/fonts.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"

namespace platform::desktop {
namespace {

// The static sits inside the function so that it exists from the first call on, whatever the order
// in which other globals are initialised. The setter and DisplayLost share it through the returned
// reference.
std::function<void()>& DisplayLostAction() {
  static std::function<void()> action;
  return action;
}

// Keeps no members: each call is passed on to the engine's statics, so the backend sees their
// state at the time of the call.
class EngineWindowHost final : public WindowHost {
 public:
  int ScreenWidth() const override { return Screen::width(); }
  int ScreenHeight() const override { return Screen::height(); }
  void LogError(const std::string& message) const override { Debug::LogError(message); }
  std::optional<std::filesystem::path> FindFont(std::string_view name) const override {
    return render::Fonts::Find(name);
  }
  std::string FontFileName(std::string_view name) const override {
    return std::string(render::Fonts::FileName(name));
  }
  std::optional<std::filesystem::path> FindEmojiFont() const override { return render::Fonts::FindEmoji(); }
  const render::SpritePicture* Picture(std::string_view sprite) const override {
    return render::Sprites::Picture(sprite);
  }
  Color PlaceholderColor(std::string_view sprite) const override {
    return render::Sprites::PlaceholderColor(sprite);
  }
  std::string PlaceholderLabel(std::string_view sprite) const override {
    return render::Sprites::PlaceholderLabel(sprite);
  }
  render::UiShape ShapeOf(std::string_view sprite) const override { return render::UiLook::ShapeOf(sprite); }
  const render::UiLook& Look() const override { return render::UiLook::Current(); }
  std::optional<RgbaImage> ReadPicture(const std::filesystem::path& file) const override {
    return ReadPng(file);
  }
  // The flag is set before the action runs, because saving may call into the window again and land
  // here a second time. _Exit skips static destructors and atexit handlers, which could otherwise
  // touch the dead display; since it need not flush stdio either, fflush comes first.
  [[noreturn]] void DisplayLost() const override {
    // A second loss, met while the action runs, ends the process at once.
    static bool ending = false;
    if (const auto& action = DisplayLostAction(); action && !ending) {
      ending = true;
      action();
    }
    std::fflush(nullptr);
    std::_Exit(1);
  }
};

// Static storage keeps the host alive for as long as a backend may refer to it.
const EngineWindowHost HOST;

}  // namespace

// Replaces the earlier action; an empty function leaves DisplayLost with nothing to run before it
// exits.
void SetDisplayLostAction(std::function<void()> action) {
  DisplayLostAction() = std::move(action);
}

// The backend must come before the metrics, which keep a plain pointer to it; the member order in
// the class ensures this, and destroys them in reverse. The global slots are filled last, so a
// throw while opening leaves them untouched.
DesktopWindow::DesktopWindow(WindowOptions options)
    : backend_(LoadDesktopModule().openWindow(HOST, options)),
      metrics_(std::make_unique<Metrics>(*backend_)) {
  render::RenderDevice::Install(this);
  previousMetrics_ = ui::RichText::InstallMetrics(metrics_.get());
}

// Each slot is given up only if this window still holds it, so a device or metrics installed later
// stay in place.
DesktopWindow::~DesktopWindow() {
  if (render::RenderDevice::Current() == this) render::RenderDevice::Install(nullptr);
  if (&ui::RichText::Metrics() == metrics_.get()) ui::RichText::InstallMetrics(previousMetrics_);
}

void DesktopWindow::RenderCamera(const render::Camera& camera, render::RenderTexture& target) {
  if (target.width <= 0 || target.height <= 0) return;
  std::vector<render::DrawCommand> commands;
  // Other cameras pass an empty command list, so their texture gets just the backdrop.
  if (&camera == render::Camera::main()) {
    // Mid-frame: the canvases as they stand now, not as the last frame drew them.
    ui::Canvas::ForceUpdateCanvases();
    CollectCanvasDraws(commands);
  }
  const bool clears = camera.clearFlags == render::CameraClearFlags::SolidColor ||
                      camera.clearFlags == render::CameraClearFlags::Skybox;
  // A camera that does not clear paints over a copy of the texture's present pixels. If the
  // texture has none yet, under stays empty, the backend gets a null pointer, and the backdrop is
  // transparent.
  RgbaImage under;
  if (!clears && target.pixels()) {
    under.width = target.width;
    under.height = target.height;
    under.pixels = target.pixels()->rgba;
  }
  RgbaImage drawn = backend_->RenderToTexture(target.width, target.height,
                                              clears ? camera.backgroundColor : Color(0, 0, 0, 0),
                                              under.pixels.empty() ? nullptr : &under, commands);
  auto pixels = render::TexturePixels::Make(drawn.width, drawn.height, std::move(drawn.pixels));
  // A null result is logged and still passed to SetPixels below.
  if (!pixels)
    Debug::LogError("Camera '" + camera.gameObject().name() + "': its target texture was not drawn");
  target.SetPixels(std::move(pixels));
}

// Events are passed on in the order the backend reports them. The list is a member so that its
// memory is reused from frame to frame, and it is emptied first so that old events are not queued
// again.
void DesktopWindow::PumpEvents(Engine& engine) {
  events_.clear();
  backend_->PollEvents(events_);
  for (const WindowEvent& event : events_) {
    switch (event.kind) {
      case WindowEvent::Kind::Quit:
        Application::Quit();
        break;
      case WindowEvent::Kind::MousePosition:
        Input::QueueMousePosition(event.position);
        break;
      case WindowEvent::Kind::MouseButton:
        Input::QueueMouseButton(event.button, event.down);
        break;
      case WindowEvent::Kind::Touch:
        Input::QueueTouch(event.finger, event.phase, event.position);
        break;
      // For a scroll event, position carries the scroll amount, not a place on the screen.
      case WindowEvent::Kind::Scroll:
        Input::QueueScroll(event.position);
        break;
      case WindowEvent::Kind::Key:
        Input::QueueKey(event.key, event.down);
        break;
      case WindowEvent::Kind::Text:
        Input::QueueText(event.text);
        break;
      case WindowEvent::Kind::TogglePause:
        engine.SetPaused(!engine.isPaused());
        break;
      // Here and for Focus, down holds the new state, whereas TogglePause inverts the engine's
      // current one.
      case WindowEvent::Kind::Pause:
        engine.SetPaused(event.down);
        break;
      case WindowEvent::Kind::Focus:
        engine.SetFocus(event.down);
        break;
    }
  }
}

}  // namespace platform::desktop
