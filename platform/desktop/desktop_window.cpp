#include "platform/desktop/desktop_window.h"

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/render/fonts.h"

namespace platform::desktop {
namespace {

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
};

const EngineWindowHost HOST;

}  // namespace

DesktopWindow::DesktopWindow(WindowOptions options)
    : backend_(LoadDesktopModule().openWindow(HOST, options)) {}

DesktopWindow::~DesktopWindow() = default;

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
