#pragma once
// The SDL2 window: shows the frame's draw list at the device profile's size × scale and feeds SDL's
// events into the engine's raw input. Offscreen it draws with SDL's software renderer into a surface,
// which needs no display, for screenshots. Its user runs the frames: pump the events, step the engine,
// draw the draw list and present, as often as it likes.
//
// Sprites with a picture in the sprite table (platform/render/sprites.h) are drawn from the colour emoji
// font: each id's picture is composed once, on first use, and kept as a texture; without the font every
// sprite keeps its placeholder tile (logged once). Sprite ids naming a shape of the UI look
// (platform/render/ui_look.h) draw that shape, and text over a picture drawn this frame is outlined.
//
// While it is open the window is the render device (platform/render/render_device.h): a camera rendered
// into a texture draws there at the texture's size, in an SDL target texture, and the texture keeps the
// pixels read back from it. What a camera shows, until the world has a pass of its own: its clear
// colour (solid colour and skybox clear to the background colour, the others keep what the texture
// held), and for the main camera the overlay canvases as the screen shows them.
//
// The drawing itself happens in the SDL module (desktop_module.h), loaded by the first window made.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/rich_text.h"
#include "platform/desktop/desktop_module.h"
#include "platform/desktop/png_file.h"
#include "platform/render/frame_draw_list.h"
#include "platform/render/render_device.h"

namespace platform {
class Engine;
}  // namespace platform

namespace platform::desktop {

// What the program does when the display server goes away under an open window, in the middle of some
// call into it: it saves what it can and returns, and the process then ends with exit code 1 (at once,
// without one). The window never returns into the dead display.
void SetDisplayLostAction(std::function<void()> action);

class DesktopWindow final : private render::RenderDevice {
 public:
  // Throws std::runtime_error when the SDL module is missing or SDL cannot open the window or the
  // renderer.
  explicit DesktopWindow(WindowOptions options);
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  int width() const { return backend_->width(); }
  int height() const { return backend_->height(); }

  // Moves every waiting SDL event into the engine: mouse as the primary finger, touches as fingers,
  // wheel as scroll, Escape as back, minimise and focus as pause and focus, F10 toggles the background
  // pause; closing the window asks the application to quit.
  void PumpEvents(Engine& engine);

  // Clears and paints the commands, back to front.
  void Draw(const std::vector<render::DrawCommand>& commands) { backend_->Draw(commands); }
  void Present() { backend_->Present(); }
  // What was drawn last, top row first.
  RgbaImage Capture() const { return backend_->Capture(); }

  // Whether sprites are drawn as pictures (the emoji font opened); opens it on first call.
  bool HasPictures() { return backend_->HasPictures(); }
  // Drops the composed pictures and rendered glyphs; the next draw of each id renders it again.
  void ForgetPictures() { backend_->ForgetPictures(); }

 private:
  void RenderCamera(const render::Camera& camera, render::RenderTexture& target) override;

  // Labels measure in the window's fonts while it is open.
  class Metrics final : public ui::TextMetrics {
   public:
    explicit Metrics(WindowBackend& backend) : backend_(&backend) {}
    float Advance(std::string_view character, const std::string& font, float size) const override {
      return backend_->TextAdvance(character, font, size);
    }
    float Ascent(const std::string& font, float size) const override {
      return backend_->TextAscent(font, size);
    }

   private:
    WindowBackend* backend_;
  };

  std::unique_ptr<WindowBackend> backend_;
  std::unique_ptr<Metrics> metrics_;
  const ui::TextMetrics* previousMetrics_ = nullptr;
  std::vector<WindowEvent> events_;
};

}  // namespace platform::desktop
