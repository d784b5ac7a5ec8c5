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

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/desktop/png_file.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/render/frame_draw_list.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_look.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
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

  // Whether sprites are drawn as pictures (the emoji font opened); opens it on first call.
  bool HasPictures();
  // Drops the composed pictures and rendered glyphs; the next draw of each id renders it again.
  void ForgetPictures();
  // Side in pixels of a composed picture, before it is scaled to its rectangle.
  static constexpr int PICTURE_SIZE = 128;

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
  // Same as DrawString, drawn over an outline `outline` pixels wide.
  int DrawOutlinedString(const std::string& text, const std::string& font, int pixelSize, int x, int y,
                         Color color, Color outlineColor, int outline);
  void DrawPlaceholderLabel(const std::string& sprite, PixelRect rect);
  // False when the sprite has no picture to draw (the caller draws the placeholder).
  bool DrawPicture(const std::string& sprite, PixelRect rect, Color color);
  SDL_Texture* PictureTexture(const std::string& sprite, const render::SpritePicture& picture);
  SDL_Surface* ComposePicture(const std::string& sprite, const render::SpritePicture& picture);
  SDL_Surface* Glyph(char32_t glyph);
  void DrawShape(render::UiShape shape, PixelRect rect, Color tint);
  void FrameRounded(PixelRect rect, int radius, int width, Color color);
  bool OnPicture(PixelRect box) const;
  _TTF_Font* Font(const std::string& name, int pixelSize, int outline = 0);

  WindowOptions options_;
  int width_ = 0;
  int height_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fontWarned_ = false;
  std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
  const render::UiLook* look_ = nullptr;
  // The emoji font; opened on first use, null (and logged once) when it is missing.
  _TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
  // Null for an id whose picture failed (logged once): it keeps its placeholder.
  std::map<std::string, SDL_Texture*, std::less<>> pictures_;
  // Rendered glyphs at the font's strike size, shared by the ids that use them.
  std::map<char32_t, SDL_Surface*> glyphs_;
  // Where pictures were drawn this frame: text over them gets an outline.
  std::vector<PixelRect> pictureRects_;
  // Finger ids handed to the engine for SDL's touch finger ids; the mouse is finger 0.
  std::map<long long, int> fingers_;
};

}  // namespace platform::desktop
