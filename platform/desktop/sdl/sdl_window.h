#pragma once
// The window inside the SDL module (see platform/desktop/desktop_window.h for what it shows and how).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/desktop/desktop_module.h"
#include "platform/engine/math/rect.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace platform::desktop {

class SdlWindow final : public WindowBackend {
 public:
  // Throws std::runtime_error when SDL cannot open the window or the renderer.
  SdlWindow(const WindowHost& host, WindowOptions options);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void PollEvents(std::vector<WindowEvent>& out) override;
  void Draw(const std::vector<render::DrawCommand>& commands) override;
  void Present() override;
  RgbaImage Capture() const override;
  RgbaImage RenderToTexture(int width, int height, Color clear, const RgbaImage* under,
                            const std::vector<render::DrawCommand>& commands) override;
  bool HasPictures() override;
  void ForgetPictures() override;
  float TextAdvance(std::string_view character, const std::string& font, float size) override;
  float TextAscent(const std::string& font, float size) override;

 private:
  struct PixelRect {
    int x, y, w, h;
  };
  PixelRect ToPixels(Rect screen) const;
  void FillRounded(PixelRect rect, int radius, Color color);
  // Paints the commands over what the current target holds.
  void DrawCommands(const std::vector<render::DrawCommand>& commands);
  void DrawImage(const render::DrawCommand& command);
  // A render texture's pixels drawn over the command's rectangle.
  void DrawTexturePixels(const render::DrawCommand& command, PixelRect rect);
  // The SDL texture holding a pixel buffer, uploaded on first use; null (logged) when SDL refuses.
  SDL_Texture* PixelsTexture(const render::TexturePixels& pixels);
  // Drops the uploaded buffers no draw used since the last call.
  void ForgetUnusedPixels();
  // Eight copies of the image's silhouette in the outline colour, under where the image goes.
  void DrawOutline(const render::DrawCommand& command, PixelRect rect);
  void DrawMesh(const render::DrawCommand& command);
  void DrawText(const render::DrawCommand& command);
  // Draws one line of text with its top-left at (x, y) in window pixels; returns its width.
  int DrawString(const std::string& text, const std::string& font, int pixelSize, int x, int y, Color color,
                 int maxWidth = 0);
  // Same as DrawString, drawn over an outline `outline` pixels wide.
  int DrawOutlinedString(const std::string& text, const std::string& font, int pixelSize, int x, int y,
                         Color color, Color outlineColor, int outline);
  void DrawPlaceholderLabel(const std::string& sprite, PixelRect rect);
  // What a picture is drawn as: itself, its grey (for saturation) or its shape in white (outlines).
  enum class PictureKind { Colour, Grey, Silhouette };
  // False when the sprite has no picture to draw (the caller draws the placeholder). Below saturation
  // 1 the grey copy shows through by 1 - saturation.
  // `rotation`: degrees counter-clockwise about the rectangle's centre.
  bool DrawPicture(const std::string& sprite, PixelRect rect, Color color, float saturation = 1,
                   PictureKind kind = PictureKind::Colour, float rotation = 0);
  SDL_Texture* PictureTexture(const std::string& sprite, const render::SpritePicture& picture,
                              PictureKind kind = PictureKind::Colour);
  SDL_Surface* ComposePicture(const std::string& sprite, const render::SpritePicture& picture);
  SDL_Surface* Glyph(char32_t glyph);
  void DrawShape(render::UiShape shape, PixelRect rect, Color tint);
  void FrameRounded(PixelRect rect, int radius, int width, Color color);
  bool OnPicture(PixelRect box) const;
  // Notes an opaque panel drawn over what lies under `rect`.
  void Cover(PixelRect rect, Color color);
  _TTF_Font* Font(const std::string& name, int pixelSize, int outline = 0);
  // The label font a run of `size` screen pixels is drawn in; null without the font file.
  _TTF_Font* TextFont(const std::string& name, float size);

  const WindowHost& host_;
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
  std::map<std::string, SDL_Texture*, std::less<>> pictures_[3];
  // Rendered glyphs at the font's strike size, shared by the ids that use them.
  std::map<char32_t, SDL_Surface*> glyphs_;
  // Where pictures, and opaque panels over them, were drawn this frame, in drawing order: text over a
  // picture gets an outline, text on a panel drawn after it does not.
  struct Layer {
    PixelRect rect;
    bool picture;
  };
  std::vector<Layer> layers_;
  // Render texture pixels uploaded for drawing, by the buffer's serial, and whether a draw used each
  // since the last screen draw.
  struct UploadedPixels {
    SDL_Texture* texture = nullptr;
    bool used = false;
  };
  std::map<std::uint64_t, UploadedPixels> uploaded_;
  // Finger ids handed to the engine for SDL's touch finger ids; the mouse is finger 0.
  std::map<long long, int> fingers_;
};

}  // namespace platform::desktop
