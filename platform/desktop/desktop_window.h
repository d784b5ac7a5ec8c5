#pragma once
// The SDL2 window: shows the frame's draw list at the device profile's size × scale and feeds SDL's
// events into the engine's raw input. Offscreen it draws with SDL's software renderer into a surface,
// which needs no display, for screenshots. Its user runs the frames: pump the events, step the engine,
// draw the draw list and present, as often as it likes.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/png_file.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/render/frame_draw_list.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct _TTF_Font;

namespace platform {
class Engine;
}  // namespace platform

namespace platform::desktop {

inline constexpr float DEFAULT_SCALE = 0.35f;
inline constexpr const char* WINDOW_TITLE = "Hollin";

struct WindowOptions {
  // Window pixels per screen pixel of the device profile.
  float scale = DEFAULT_SCALE;
  bool offscreen = false;
};

class DesktopWindow {
 public:
  // Throws std::runtime_error when SDL cannot open the window or the renderer.
  explicit DesktopWindow(WindowOptions options);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Moves every waiting SDL event into the engine: mouse as the primary finger, touches as fingers,
  // wheel as scroll, Escape as back, minimise and focus as pause and focus, F10 toggles the background
  // pause; closing the window asks the application to quit.
  void PumpEvents(Engine& engine);

  // Clears and paints the commands, back to front.
  void Draw(const std::vector<render::DrawCommand>& commands);
  void Present();
  // What was drawn last, top row first.
  RgbaImage Capture() const;

 private:
  struct PixelRect {
    int x, y, w, h;
  };
  PixelRect ToPixels(Rect screen) const;
  void FillRounded(PixelRect rect, int radius, Color color);
  void DrawImage(const render::DrawCommand& command);
  void DrawText(const render::DrawCommand& command);
  // Draws one line of text with its top-left at (x, y) in window pixels; returns its width.
  int DrawString(const std::string& text, const std::string& font, int pixelSize, int x, int y, Color color,
                 int maxWidth = 0);
  void DrawPlaceholderLabel(const std::string& sprite, PixelRect rect);
  _TTF_Font* Font(const std::string& name, int pixelSize);

  WindowOptions options_;
  int width_ = 0;
  int height_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fontWarned_ = false;
  std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
  // Finger ids handed to the engine for SDL's touch finger ids; the mouse is finger 0.
  std::map<long long, int> fingers_;
};

}  // namespace platform::desktop
