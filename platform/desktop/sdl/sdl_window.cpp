/*
 * Draws lists of commands through an SDL renderer, into a window or an offscreen surface, and
 * turns SDL's input into WindowEvents. Draw and RenderToTexture both go through DrawCommands,
 * which paints in list order and hands each command to the text, mesh or image path. Commands use
 * screen units with y upward; options_.scale and a flip turn them into pixels. Sprites become
 * textures by way of ComposePicture and stay cached until ForgetPictures. layers_ records what the
 * current pass has painted, so that text lying on a picture gets an outline. Present shows the
 * frame after Draw.
 */
#include "platform/desktop/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/canvas/rich_text.h"
#include "platform/desktop/sdl/sdl_library.h"
#include "platform/render/fonts.h"
#include "platform/render/texture_pixels.h"

// Xlib's display, by name only: its header's macros (None, KeyPress, ...) clash with the engine's names.
struct _XDisplay;

namespace platform::desktop {
namespace {

// Xlib ends the process from inside whichever call found the display gone; the host ends it instead.
const WindowHost* displayLostHost = nullptr;

int OnDisplayIOError(_XDisplay*) {
  displayLostHost->DisplayLost();
  std::_Exit(1);  // not reached: DisplayLost never returns
}

// Needs SDL's video subsystem to be up, since the driver's name is what tells X11 from the others.
// Under another driver there is no Xlib handler to set.
void WatchForLostDisplay(const WindowHost& host) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return;
  // SDL has loaded Xlib itself; its handler is set without linking it.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  // RTLD_NOLOAD gives a handle just when the library is already in the process; on null, nothing
  // is installed.
  if (xlib == nullptr) return;
  using Handler = int (*)(_XDisplay*);
  if (auto* setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"))) {
    // Set before the handler goes in, because OnDisplayIOError dereferences it unchecked. The host
    // has to outlive the display connection.
    displayLostHost = &host;
    setHandler(OnDisplayIOError);
  }
  // Gives back the reference dlopen took here; SDL's own keeps Xlib loaded.
  dlclose(xlib);
}

// Real fingers are numbered from 1 in PollEvents, so the mouse never shares an id with one.
constexpr int MOUSE_FINGER = 0;
constexpr Color CLEAR_COLOR{0.12f, 0.13f, 0.16f, 1};
// A picture's corner glyph and badge take this share of its side.
constexpr float CORNER_SHARE = 0.42f;
constexpr float BADGE_SHARE = 0.3f;
// A panel at least this opaque hides the pictures under it.
constexpr float OPAQUE_ALPHA = 0.95f;

// Clamps before scaling, because a tint product or a caller's colour may leave 0..1 and would wrap
// in the cast. 0.5 gives 127.5, which rounds to 128; 1.2 gives 255.
std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Keys outside this list give nullopt, and PollEvents then reports no Key event for them. Typed
// characters do not depend on it: they arrive as SDL_TEXTINPUT.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_0:
      return KeyCode::Alpha0;
    case SDLK_1:
      return KeyCode::Alpha1;
    case SDLK_2:
      return KeyCode::Alpha2;
    case SDLK_3:
      return KeyCode::Alpha3;
    case SDLK_4:
      return KeyCode::Alpha4;
    case SDLK_5:
      return KeyCode::Alpha5;
    case SDLK_RGUI:
      return KeyCode::RightCommand;
    default:
      return std::nullopt;
  }
}

// The constructor, its failure path and the destructor all go through here, so that RetainSdl and
// ReleaseSdl get the same flags. Offscreen asks for no subsystem and so needs no display.
Uint32 Subsystems(bool offscreen) {
  return offscreen ? 0 : SDL_INIT_VIDEO;
}

// Pads to at least four hex digits, as code points are usually written: 0x41 becomes U+0041,
// 0x1F600 becomes U+1F600.
std::string CodePoint(char32_t glyph) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(glyph));
  return text;
}

// Scales `source` to fit a `side` × `side` box at (x, y) of `target`, centred, smoothly, and blends it
// over what is there.
void BlendFitted(SDL_Surface* source, SDL_Surface* target, int x, int y, int side) {
  if (!source || side <= 0 || source->w <= 0 || source->h <= 0) return;
  // The longer side decides, so the proportions stay. A 200 × 100 source in a box of 50 has a fit
  // of 0.25, becomes 50 × 25 and sits 12 pixels below the box's top. The max below keeps a very
  // thin source at one pixel or more.
  float fit = static_cast<float>(side) / static_cast<float>(std::max(source->w, source->h));
  int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->w) * fit)));
  int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->h) * fit)));
  // The stretch wants both surfaces in one 32-bit format, while a rendered glyph may come in
  // another, so a converted copy goes in.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The stretch replaces pixels, alpha included, and cannot blend; hence it fills a surface of its
  // own, which is then blitted with blending. If a step fails, the target stays as it was.
  if (converted && scaled && SDL_SoftStretchLinear(converted, nullptr, scaled, nullptr) == 0) {
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x + (side - w) / 2, y + (side - h) / 2, w, h};
    SDL_BlitSurface(scaled, nullptr, target, &at);
  }
  if (converted) SDL_FreeSurface(converted);
  if (scaled) SDL_FreeSurface(scaled);
}

// The colour blended toward its grey by 1 - saturation.
Color Saturated(Color color, float saturation) {
  // Full saturation returns the colour untouched, and values above 1 do not oversaturate.
  if (saturation >= 1) return color;
  // Pure red at saturation 0.5 has a grey of 0.299 and becomes about (0.65, 0.15, 0.15).
  float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  float keep = std::max(saturation, 0.0f);
  return {grey + (color.r - grey) * keep, grey + (color.g - grey) * keep, grey + (color.b - grey) * keep,
          color.a};
}

// Rewrites an RGBA32 surface as its grey or as its silhouette in white, alpha kept.
void Recolour(SDL_Surface* surface, bool silhouette) {
  // Writes in place, so the surface must belong to the caller alone. PictureTexture passes a
  // freshly composed canvas, not one of the surfaces cached in glyphs_, which later pictures still
  // need in colour.
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch, which may be larger than 4 × w. RGBA32 means the bytes lie as R,
    // G, B, A in memory on either byte order, so p[3] is the alpha left alone here.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      std::uint8_t* p = row + 4 * x;
      std::uint8_t value =
          silhouette ? 255
                     : static_cast<std::uint8_t>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
      p[0] = p[1] = p[2] = value;
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace

SdlWindow::SdlWindow(const WindowHost& host, WindowOptions options) : host_(host), options_(options) {
  // Written as a negation so that NaN is refused along with zero and negatives; the scale is later
  // a divisor.
  if (!(options_.scale > 0)) throw std::invalid_argument("The window scale must be positive");
  width_ = std::max(1, static_cast<int>(std::lround(host_.ScreenWidth() * options_.scale)));
  height_ = std::max(1, static_cast<int>(std::lround(host_.ScreenHeight() * options_.scale)));
  // The mouse stands for the primary finger itself; SDL's own touch-to-mouse copies would double it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Stands outside the try: when it throws, nothing was retained, and the handler below would
  // release a use that was never counted.
  RetainSdl(Subsystems(options_.offscreen), /*fonts=*/true);
  try {
    if (options_.offscreen) {
      // The software renderer draws straight into surface_, which Capture reads later. The surface
      // therefore has to live as long as the renderer.
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
      if (!surface_) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
      window_ = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                 height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
      WatchForLostDisplay(host_);
      // Render textures are drawn as target textures; the software renderer always has them.
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      // The second try covers machines where no accelerated renderer with target textures can be
      // made.
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      // A resized window scales the picture and keeps its proportions; mouse events arrive in picture pixels.
      if (renderer_) SDL_RenderSetLogicalSize(renderer_, width_, height_);
      // Asks SDL for the SDL_TEXTINPUT events that PollEvents passes on as Text.
      SDL_StartTextInput();
    }
    if (!renderer_) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
    // Makes plain fills honour their alpha. Without it the faint shadow layers and see-through
    // panels would be painted solid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } catch (...) {
    // The destructor does not run when a constructor throws, so what was made is undone here.
    // renderer_ is not in the list because the last throw happens just when it is null.
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    ReleaseSdl(Subsystems(options_.offscreen), /*fonts=*/true);
    throw;
  }
}

// The order matters: textures go before the renderer that made them, the renderer before the
// surface or window it draws to, and fonts before ReleaseSdl, which may shut SDL_ttf down.
SdlWindow::~SdlWindow() {
  ForgetPictures();
  for (auto& [serial, uploaded] : uploaded_) {
    if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
  }
  if (emoji_) TTF_CloseFont(emoji_);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  ReleaseSdl(Subsystems(options_.offscreen), /*fonts=*/true);
}

// Flips y and scales. On a screen 600 high at scale 1, a rect with y 100 and height 50 covers rows
// 450 to 500.
SdlWindow::PixelRect SdlWindow::ToPixels(Rect screen) const {
  float s = options_.scale;
  float top = static_cast<float>(host_.ScreenHeight()) - screen.yMax();
  // The edges are rounded and the size is taken from them, so neighbours that share an edge meet
  // without a gap or overlap. At scale 0.5, x 3 with width 3 covers pixels 2 to 3, and x 6 with
  // width 3 covers 3 to 5.
  int x0 = static_cast<int>(std::lround(screen.x * s));
  int y0 = static_cast<int>(std::lround(top * s));
  int x1 = static_cast<int>(std::lround(screen.xMax() * s));
  int y1 = static_cast<int>(std::lround((top + screen.height) * s));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Appends to `out` in the order SDL delivers and does not clear it. One SDL event may give none,
// one or several WindowEvents.
void SdlWindow::PollEvents(std::vector<WindowEvent>& out) {
  const float s = options_.scale;
  // The inverse of ToPixels for a point. At scale 2 on a screen 600 high, pixel (100, 200) becomes
  // (50, 500).
  auto toScreen = [&](float x, float y) {
    return Vector2(x / s, static_cast<float>(host_.ScreenHeight()) - y / s);
  };
  // The reference points into `out` and holds until the next append, so an event is filled in
  // before another is added.
  auto add = [&](WindowEvent::Kind kind) -> WindowEvent& {
    out.emplace_back().kind = kind;
    return out.back();
  };
  auto touch = [&](int finger, TouchPhase phase, Vector2 at) {
    WindowEvent& e = add(WindowEvent::Kind::Touch);
    e.finger = finger;
    e.phase = phase;
    e.position = at;
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        add(WindowEvent::Kind::Quit);
        break;
      case SDL_MOUSEMOTION: {
        // Skips mouse events that SDL made from touches, should any arrive in spite of the hint;
        // the finger events already report them.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Vector2 at = toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        add(WindowEvent::Kind::MousePosition).position = at;
        // A drag with the left button is also a moving finger; without the button there is just
        // the position.
        if (event.motion.state & SDL_BUTTON_LMASK) touch(MOUSE_FINGER, TouchPhase::Moved, at);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        Vector2 at = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        // The position goes first, so a reader that takes events in order knows the place before
        // it sees the press.
        add(WindowEvent::Kind::MousePosition).position = at;
        // SDL numbers the middle button before the right one; here left is 0, right 1 and middle
        // 2. Other buttons yield their position and no press.
        int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                     : event.button.button == SDL_BUTTON_RIGHT  ? 1
                     : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
        if (button < 0) break;
        WindowEvent& press = add(WindowEvent::Kind::MouseButton);
        press.button = button;
        press.down = down;
        // Comes after `press` is complete, because touch() appends to `out` and may move its
        // elements.
        if (button == 0) touch(MOUSE_FINGER, down ? TouchPhase::Began : TouchPhase::Ended, at);
        break;
      }
      case SDL_MOUSEWHEEL:
        // For Scroll, `position` carries the wheel's steps and not a place, so it is neither
        // scaled nor flipped.
        add(WindowEvent::Kind::Scroll).position = {static_cast<float>(event.wheel.x),
                                                   static_cast<float>(event.wheel.y)};
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Touch positions are normalised to the window.
        Vector2 at = toScreen(event.tfinger.x * static_cast<float>(width_),
                              event.tfinger.y * static_cast<float>(height_));
        // SDL's finger ids can be any 64-bit value, so fingers_ maps them to small numbers for as
        // long as the finger is down.
        long long key = static_cast<long long>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
          // Takes the lowest free number from 1 up. With fingers 1 and 2 down, lifting 1 lets the
          // next finger become 1 again while 2 keeps its number.
          int id = 1;
          while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
            ++id;
          fingers_[key] = id;
        }
        auto found = fingers_.find(key);
        // A move or lift whose start was not recorded has no number and is dropped.
        if (found == fingers_.end()) break;
        TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        touch(found->second, phase, at);
        // Erased after touch() has read the number; from here on it is free for the next finger.
        if (event.type == SDL_FINGERUP) fingers_.erase(found);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        // F10 is kept for the pause switch and does not come through as a Key event. Holding it
        // toggles once, since repeats are left out.
        if (event.key.keysym.sym == SDLK_F10) {
          if (down && !event.key.repeat) add(WindowEvent::Kind::TogglePause);
          break;
        }
        // A held key gives a single down event; repeated characters still come through
        // SDL_TEXTINPUT.
        if (event.key.repeat) break;
        if (auto key = KeyOf(event.key.keysym.sym)) {
          WindowEvent& e = add(WindowEvent::Kind::Key);
          e.key = *key;
          e.down = down;
        }
        break;
      }
      case SDL_TEXTINPUT:
        add(WindowEvent::Kind::Text).text = event.text.text;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_RESTORED:
            // `down` is true when minimised and false when restored, so one event kind carries
            // both changes; Focus below uses it the same way for gained and lost.
            add(WindowEvent::Kind::Pause).down = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            add(WindowEvent::Kind::Focus).down = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

// Paints each pixel of the shape once. Overlapping spans would show as darker bands when the
// colour is translucent.
void SdlWindow::FillRounded(PixelRect rect, int radius, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  // Half the shorter side is the limit, so the top and bottom corner rows cannot overlap. A large
  // radius ends as a pill or a circle.
  radius = std::clamp(radius, 0, std::min(rect.w, rect.h) / 2);
  if (radius == 0) {
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &r);
    return;
  }
  // Row spans: the corners cut by a quarter circle, the middle as one rectangle.
  SDL_Rect middle{rect.x, rect.y + radius, rect.w, rect.h - 2 * radius};
  SDL_RenderFillRect(renderer_, &middle);
  for (int i = 0; i < radius; ++i) {
    // Measured from the row's middle. With radius 4, row 0 has dy 3.5 and a half-width of about
    // 1.94, rounded to 2, so its inset is 2; row 3 has dy 0.5 and an inset of 0.
    float dy = static_cast<float>(radius) - (static_cast<float>(i) + 0.5f);
    int inset =
        radius - static_cast<int>(std::lround(std::sqrt(static_cast<float>(radius * radius) - dy * dy)));
    SDL_Rect top{rect.x + inset, rect.y + i, rect.w - 2 * inset, 1};
    SDL_Rect bottom{rect.x + inset, rect.y + rect.h - 1 - i, rect.w - 2 * inset, 1};
    SDL_RenderFillRect(renderer_, &top);
    SDL_RenderFillRect(renderer_, &bottom);
  }
}

// Opens a face once for each name, size and outline, and keeps it in fonts_ until the destructor;
// callers must not close it. The outline belongs to the key because SDL_ttf stores it in the font
// object, so a shared one would change the plain text too.
_TTF_Font* SdlWindow::Font(const std::string& name, int pixelSize, int outline) {
  auto key = std::make_tuple(name, pixelSize, outline);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = nullptr;
  if (auto path = host_.FindFont(name)) font = TTF_OpenFont(path->c_str(), pixelSize);
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  // One flag serves all names, so just the first missing font is reported, however many labels
  // ask.
  if (!font && !fontWarned_) {
    fontWarned_ = true;
    host_.LogError("Font '" + std::string(host_.FontFileName(name)) + "' not found in " +
                   render::DEFAULT_FONT_DIR + "; labels are not drawn");
  }
  // A failure is stored as null as well, which spares a file lookup for each later string.
  fonts_[key] = font;
  return font;
}

_TTF_Font* SdlWindow::TextFont(const std::string& name, float size) {
  // Text may be measured before the first DrawCommands has set look_, so it is fetched here on
  // demand.
  if (!look_) look_ = &host_.Look();
  const int pixels = std::max(1, static_cast<int>(std::lround(size * options_.scale)));
  return Font(name.empty() ? look_->textFont : name, pixels);
}

// Measures at the pixel size used for drawing and divides the scale out again, so layout and
// picture agree. At scale 1.5 a size of 24 opens a 36-pixel face, and a width of 18 pixels is
// reported as 12.
float SdlWindow::TextAdvance(std::string_view character, const std::string& font, float size) {
  int w = 0, h = 0;
  TTF_Font* ttf = TextFont(font, size);
  // Without the font nothing is drawn; the fixed metric keeps the layout.
  if (!ttf || TTF_SizeUTF8(ttf, std::string(character).c_str(), &w, &h) != 0)
    return ui::RichText::ADVANCE_PER_SIZE * size;
  return static_cast<float>(w) / options_.scale;
}

float SdlWindow::TextAscent(const std::string& font, float size) {
  // Like the advance, the ascent is taken from the scaled face and returned in screen units, with
  // a fixed share of the size when there is no font.
  TTF_Font* ttf = TextFont(font, size);
  return ttf ? static_cast<float>(TTF_FontAscent(ttf)) / options_.scale
             : ui::RichText::ASCENT_PER_SIZE * size;
}

// Returns the width drawn in pixels, or 0 when nothing could be drawn. A maxWidth of 0 or less
// means no limit. The texture lives for this one call; the font is what stays cached.
int SdlWindow::DrawString(const std::string& text, const std::string& font, int pixelSize, int x, int y,
                          Color color, int maxWidth) {
  if (text.empty() || pixelSize <= 0) return 0;
  TTF_Font* ttf = Font(font, pixelSize);
  if (!ttf) return 0;
  // Rendered in white so that the colour and alpha modulation below, which multiply, give exactly
  // the wanted colour.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return 0;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, rendered);
  int w = rendered->w, h = rendered->h;
  SDL_FreeSurface(rendered);
  if (!texture) return 0;
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
  SDL_Rect dst{x, y, w, h};
  if (maxWidth > 0 && w > maxWidth) {
    // Squeezed rather than cut, so a placeholder's label stays whole.
    dst.w = maxWidth;
  }
  // A squeezed label keeps its full height, as just dst.w was changed.
  SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  SDL_DestroyTexture(texture);
  return dst.w;
}

// Paints the outlined face first and the plain one over it. If the outline cannot be made, the
// text still appears, and the result is the plain text's width without the outline.
int SdlWindow::DrawOutlinedString(const std::string& text, const std::string& font, int pixelSize, int x,
                                  int y, Color color, Color outlineColor, int outline) {
  if (text.empty() || pixelSize <= 0) return 0;
  // The outlined face is the plain one grown by `outline` on every side.
  TTF_Font* ttf = Font(font, pixelSize, outline);
  if (ttf && outline > 0) {
    if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, rendered)) {
        SDL_SetTextureColorMod(texture, Byte(outlineColor.r), Byte(outlineColor.g), Byte(outlineColor.b));
        // The product lets the outline fade together with its text instead of standing alone when
        // the text is transparent.
        SDL_SetTextureAlphaMod(texture, Byte(outlineColor.a * color.a));
        // Moved back by the outline's width so both faces line up: text at (100, 50) with an
        // outline of 2 puts the outlined face at (98, 48).
        SDL_Rect dst{x - outline, y - outline, rendered->w, rendered->h};
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
        SDL_DestroyTexture(texture);
      }
      SDL_FreeSurface(rendered);
    }
  }
  return DrawString(text, font, pixelSize, x, y, color);
}

void SdlWindow::DrawPlaceholderLabel(const std::string& sprite, PixelRect rect) {
  std::string label = host_.PlaceholderLabel(sprite);
  // A quarter of the shorter side, held between 7 and 40 pixels: a 100 × 60 tile gets 15, while a
  // 20 × 20 tile would get 5 and is raised to 7.
  int size = std::clamp(std::min(rect.w, rect.h) / 4, 7, 40);
  TTF_Font* font = Font("", size);
  if (!font || label.empty()) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, label.c_str(), &w, &h);
  // Leaves two pixels free on either side. The centring uses the capped width, because DrawString
  // squeezes longer labels to it.
  int maxWidth = std::max(1, rect.w - 4);
  int shown = std::min(w, maxWidth);
  DrawString(label, "", size, rect.x + (rect.w - shown) / 2, rect.y + (rect.h - h) / 2, Color::white(),
             maxWidth);
}

// Tries the sources in a fixed order: ready pixels, plain fill, UI shape, picture, then
// placeholder tile. The first that applies ends the call. Panels and pictures note themselves in
// layers_ for the text that follows.
void SdlWindow::DrawImage(const render::DrawCommand& command) {
  PixelRect rect = ToPixels(command.rect);
  if (command.texture) {
    DrawTexturePixels(command, rect);
    return;
  }
  // Drawn before the image itself, so that what shows of it is the rim around the picture.
  if (command.outline) DrawOutline(command, rect);
  // Serves the fills and shapes. DrawPicture gets the unsaturated command colour and the
  // saturation apart, because a texture's own colours need the grey copy and not a changed tint.
  const Color color = Saturated(command.color, command.saturation);
  if (command.sprite.empty()) {
    FillRounded(rect, 0, color);
    Cover(rect, color);
    return;
  }
  if (render::UiShape shape = host_.ShapeOf(command.sprite); shape != render::UiShape::None) {
    DrawShape(shape, rect, color);
    Cover(rect, color);
    return;
  }
  if (DrawPicture(command.sprite, rect, command.color, command.saturation, PictureKind::Colour,
                  command.rotation))
    return;
  // No picture: a rounded tile in the sprite's colour, tinted, with its name.
  Color tile = Saturated(host_.PlaceholderColor(command.sprite) * command.color, command.saturation);
  FillRounded(rect, std::min(rect.w, rect.h) / 6, tile);
  // A nearly invisible tile gets no label, since the label is drawn in opaque white whatever the
  // tile's alpha.
  if (command.color.a > 0.2f) DrawPlaceholderLabel(command.sprite, rect);
}

// Paints one copy of the image in the outline colour for each offset. The caller has checked that
// command.outline is set.
void SdlWindow::DrawOutline(const render::DrawCommand& command, PixelRect rect) {
  const render::DrawOutline& outline = *command.outline;
  if (outline.color.a <= 0) return;
  const float s = options_.scale;
  // Fills and UI shapes have no picture to make a silhouette of; they are outlined by their
  // rectangle.
  const bool plain = command.sprite.empty() || host_.ShapeOf(command.sprite) != render::UiShape::None;
  // At scale 2 an offset of (1, -1) moves the copy two pixels right and two down.
  for (const Vector2& offset : outline.offsets) {
    // Screen y grows upward, window y downward.
    PixelRect moved{rect.x + static_cast<int>(std::lround(offset.x * s)),
                    rect.y - static_cast<int>(std::lround(offset.y * s)), rect.w, rect.h};
    if (plain) {
      FillRounded(moved, 0, outline.color);
    } else if (!DrawPicture(command.sprite, moved, outline.color, 1, PictureKind::Silhouette,
                            command.rotation)) {
      // Uses the same corner radius as the placeholder tile in DrawImage, so the outline follows
      // it.
      FillRounded(moved, std::min(moved.w, moved.h) / 6, outline.color);
    }
  }
}

void SdlWindow::DrawMesh(const render::DrawCommand& command) {
  if (!command.mesh || command.mesh->vertices.empty() || command.mesh->indices.empty()) return;
  const render::DrawMesh& mesh = *command.mesh;
  SDL_Texture* texture = nullptr;
  if (!command.sprite.empty()) {
    const render::SpritePicture* picture = host_.Picture(command.sprite);
    // HasPictures has to run before a glyph picture is composed: it opens the emoji font, and
    // Glyph would otherwise store a null that stays. Image pictures do not wait for that font.
    if (picture && (picture->glyph == 0 || HasPictures())) texture = PictureTexture(command.sprite, *picture);
  }
  // A texture without a picture (the game ships no art) shows as its placeholder tint.
  const Color tint =
      command.sprite.empty() || texture != nullptr ? Color::white() : host_.PlaceholderColor(command.sprite);
  const float s = options_.scale;
  const float height = static_cast<float>(host_.ScreenHeight());
  // Vertices are scaled as floats and not rounded to pixels, unlike rectangles, so a moving or
  // slanted mesh keeps its shape.
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const render::DrawVertex& v : mesh.vertices) {
    // The tint is white when the mesh has a texture or no sprite, which leaves the vertex colours
    // as they are.
    const Color color = v.color * tint;
    // Texture rows run downward in SDL.
    vertices.push_back({{v.position.x * s, (height - v.position.y) * s},
                        {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                        {v.uv.x, 1 - v.uv.y}});
  }
  if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                         mesh.indices.data(), static_cast<int>(mesh.indices.size())) != 0) {
    host_.LogError(std::string("Mesh '") + command.name + "' not drawn: " + SDL_GetError());
  }
}

// Draws each run at its own place; a run is either an inline sprite or a piece of text. Relies on
// look_, which DrawCommands sets first.
void SdlWindow::DrawText(const render::DrawCommand& command) {
  const float s = options_.scale;
  for (const render::DrawRun& run : command.runs) {
    // A rect without size serves to convert a single point. It becomes the run's top-left corner
    // in pixels.
    PixelRect at = ToPixels(Rect(run.position.x, run.position.y, 0, 0));
    int size = std::max(1, static_cast<int>(std::lround(run.size * s)));
    if (!run.sprite.empty()) {
      // An inline sprite takes a square as high as the text size. With no picture for it, a
      // rounded tile in its placeholder colour fills the same square.
      PixelRect tile{at.x, at.y, size, size};
      if (!DrawPicture(run.sprite, tile, run.color)) {
        FillRounded(tile, size / 6, host_.PlaceholderColor(run.sprite) * run.color);
      }
      continue;
    }
    const std::string& font = run.font.empty() ? look_->textFont : run.font;
    int w = 0, h = 0;
    if (TTF_Font* ttf = Font(font, size)) TTF_SizeUTF8(ttf, run.text.c_str(), &w, &h);
    // Text over a picture gets an outline to stay readable; text on a panel or bare background
    // does not. With no font the box stays 0 × 0, and neither way of drawing puts anything down.
    if (OnPicture({at.x, at.y, w, h})) {
      // The outline is a share of the text size and at least one pixel: size 40 with a textOutline
      // of 0.05 gives 2.
      int outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * look_->textOutline)));
      DrawOutlinedString(run.text, font, size, at.x, at.y, run.color, look_->textOutlineColor, outline);
    } else {
      DrawString(run.text, font, size, at.x, at.y, run.color);
    }
  }
}

// Paints one whole frame but does not show it; that is left to Present.
void SdlWindow::Draw(const std::vector<render::DrawCommand>& commands) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Byte(CLEAR_COLOR.r), Byte(CLEAR_COLOR.g), Byte(CLEAR_COLOR.b), 255);
  SDL_RenderClear(renderer_);
  DrawCommands(commands);
  // Runs once for each frame, after the drawing has marked the uploads it used. RenderToTexture
  // leaves this out, so its uploads last at least until the next Draw ends.
  ForgetUnusedPixels();
}

// Runs a command list into a temporary texture and reads it back. An empty image means that
// nothing was made. The members it borrows are put back before it returns, so the screen's drawing
// goes on unaffected.
RgbaImage SdlWindow::RenderToTexture(int width, int height, Color clear, const RgbaImage* under,
                                     const std::vector<render::DrawCommand>& commands) {
  RgbaImage image;
  if (width <= 0 || height <= 0) return image;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    host_.LogError(std::string("Render texture of ") + std::to_string(width) + " x " +
                   std::to_string(height) + " not made: " + SDL_GetError());
    return image;
  }
  // From here on target, scale and layers_ are changed; the early returns lie above, so each of
  // them leaves the state untouched.
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  const float screenScale = options_.scale;
  // DrawCommands clears layers_ and fills it in the texture's pixels, which would mean nothing to
  // the screen's text. The outer list is set aside and returned at the end.
  std::vector<Layer> screenPictures = std::exchange(layers_, {});
  SDL_SetRenderTarget(renderer_, target);
  // The screen's coordinates land on the texture's pixels.
  options_.scale = static_cast<float>(width) / static_cast<float>(std::max(1, host_.ScreenWidth()));
  SDL_RenderSetClipRect(renderer_, nullptr);
  // An underlay of the wrong size is ignored and the clear colour used, since the upload takes its
  // row length from `width`.
  if (under && under->width == width && under->height == height) {
    SDL_UpdateTexture(target, nullptr, under->pixels.data(), width * 4);
  } else {
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(renderer_);
  }
  DrawCommands(commands);
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Must happen while `target` is still the render target, as SDL reads from the current one.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
    host_.LogError(std::string("Render texture not read back: ") + SDL_GetError());
    image = {};
  }
  // The old target is restored before the texture is destroyed, so the renderer is not left
  // pointing at it.
  SDL_SetRenderTarget(renderer_, screen);
  SDL_DestroyTexture(target);
  options_.scale = screenScale;
  layers_ = std::move(screenPictures);
  return image;
}

void SdlWindow::DrawTexturePixels(const render::DrawCommand& command, PixelRect rect) {
  const render::TexturePixels& pixels = *command.texture;
  // Looked up before the size check on purpose of order: the call marks the upload as used, so an
  // image with an empty rectangle keeps its texture through the frame.
  SDL_Texture* texture = PixelsTexture(pixels);
  if (!texture || rect.w <= 0 || rect.h <= 0) return;
  // uvRect counts from the bottom, texture rows from the top.
  const Rect& uv = command.uvRect;
  const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
  // With 100 rows, a uvRect of y 0 and height 0.25 is the lowest quarter: its source starts at row
  // 75 and is 25 high.
  SDL_Rect source{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround((1 - uv.yMax()) * h)),
                  static_cast<int>(std::lround(uv.width * w)), static_cast<int>(std::lround(uv.height * h))};
  SDL_Rect dst{rect.x, rect.y, rect.w, rect.h};
  // Modulation stays on a cached texture, so it is set for each draw; otherwise the last user's
  // tint would carry over.
  SDL_SetTextureColorMod(texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
  SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
  SDL_RenderCopy(renderer_, texture, &source, &dst);
}

// Uploads the pixels once for each serial. A known serial is not uploaded again, so changed pixels
// need a new one to show. The texture belongs to uploaded_.
SDL_Texture* SdlWindow::PixelsTexture(const render::TexturePixels& pixels) {
  auto found = uploaded_.find(pixels.serial);
  if (found == uploaded_.end()) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
      host_.LogError(std::string("Render texture pixels not shown: ") + SDL_GetError());
    }
    // A null texture is stored too, so a failure is logged once and not for each frame in which
    // the image stays in use.
    found = uploaded_.emplace(pixels.serial, UploadedPixels{texture, false}).first;
  }
  found->second.used = true;
  return found->second.texture;
}

// Drops the uploads that nothing asked for since the last sweep and clears the mark on the rest.
// An image drawn in frame 1 but not in frame 2 survives the first sweep and goes in the second.
void SdlWindow::ForgetUnusedPixels() {
  for (auto it = uploaded_.begin(); it != uploaded_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = uploaded_.erase(it);
  }
}

void SdlWindow::DrawCommands(const std::vector<render::DrawCommand>& commands) {
  // Fetched anew for each pass, before any drawing method reads look_ without a check.
  look_ = &host_.Look();
  // Layers describe one pass; old ones would give text an outline for pictures no longer there.
  layers_.clear();
  for (const render::DrawCommand& command : commands) {
    // The clip is set or lifted for each command, so one command's clip does not reach the next.
    if (command.clip) {
      PixelRect clip = ToPixels(*command.clip);
      // Negative sizes become 0, which clips everything away.
      SDL_Rect r{clip.x, clip.y, std::max(0, clip.w), std::max(0, clip.h)};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (command.kind == render::DrawCommand::Kind::Text) {
      DrawText(command);
    } else if (command.kind == render::DrawCommand::Kind::Mesh) {
      DrawMesh(command);
    } else {
      DrawImage(command);
    }
  }
  // Leaves the renderer unclipped for whatever is drawn after this pass.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Opens the emoji font on the first call and remembers the outcome, good or bad, so the message
// appears once and the search is not repeated.
bool SdlWindow::HasPictures() {
  if (emojiTried_) return emoji_ != nullptr;
  emojiTried_ = true;
  auto path = host_.FindEmojiFont();
  if (!path) {
    host_.LogError(std::string("The emoji font ") + render::EMOJI_FONT_FILE +
                   " is not installed (fc-match '" + render::EMOJI_FONT_FAMILY + "', " +
                   render::EMOJI_FONT_PATH + "); sprites keep their placeholder look");
    return false;
  }
  // One fixed size serves all uses; BlendFitted scales the glyphs to what a picture needs.
  emoji_ = TTF_OpenFont(path->c_str(), render::EMOJI_STRIKE_SIZE);
  if (!emoji_) {
    host_.LogError("Cannot open the emoji font " + path->string() + ": " + TTF_GetError() +
                   "; sprites keep their placeholder look");
  }
  return emoji_ != nullptr;
}

// Empties the textures of each PictureKind and the glyph surfaces they were composed from. It has
// to run while the renderer still lives. The emoji font stays open, so pictures can be composed
// again afterwards.
void SdlWindow::ForgetPictures() {
  for (auto& kind : pictures_) {
    for (auto& [id, texture] : kind) {
      // Sprites that failed to compose are cached as null and have nothing to destroy.
      if (texture) SDL_DestroyTexture(texture);
    }
    kind.clear();
  }
  for (auto& [glyph, surface] : glyphs_) SDL_FreeSurface(surface);
  glyphs_.clear();
}

// Called after the panel is painted, so that layers_ stays in paint order, as OnPicture expects.
void SdlWindow::Cover(PixelRect rect, Color color) {
  // A see-through panel leaves the picture under it in view.
  if (color.a >= OPAQUE_ALPHA) layers_.push_back({rect, false});
}

bool SdlWindow::OnPicture(PixelRect box) const {
  // The latest layer under the box decides: a panel that holds the whole box, or a picture it touches.
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    const PixelRect& r = layer->rect;
    if (!layer->picture) {
      if (r.x <= box.x && r.y <= box.y && box.x + box.w <= r.x + r.w && box.y + box.h <= r.y + r.h)
        return false;
      continue;
    }
    if (box.x < r.x + r.w && r.x < box.x + box.w && box.y < r.y + r.h && r.y < box.y + box.h) return true;
  }
  return false;
}

// Returns false when no picture could be drawn, which tells the caller to paint its placeholder
// instead.
bool SdlWindow::DrawPicture(const std::string& sprite, PixelRect rect, Color color, float saturation,
                            PictureKind kind, float rotation) {
  const render::SpritePicture* picture = host_.Picture(sprite);
  if (!picture || rect.w <= 0 || rect.h <= 0) return false;
  if (!look_) look_ = &host_.Look();
  // Opens the emoji font on first need, before PictureTexture can ask Glyph for anything.
  if (picture->glyph != 0 && !HasPictures()) return false;
  SDL_Texture* texture = PictureTexture(sprite, *picture, kind);
  if (!texture) return false;
  // Glyph pictures (the items' and markers' icons) keep their square, centred in the rectangle; image
  // pictures (board backgrounds, tiles, bubbles) fill it, as the layout sized them.
  SDL_Rect dst{rect.x, rect.y, rect.w, rect.h};
  if (picture->glyph != 0) {
    int side = std::min(rect.w, rect.h);
    // A glyph in a 100 × 60 rectangle gets a 60 × 60 square, 20 pixels in from the left.
    dst = {rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
  }
  // A silhouette takes the colour as it is; a picture its own tint too.
  Color tint = kind == PictureKind::Silhouette ? color : picture->tint * color;
  // Sets both modulations for each copy, because the cached texture may last have been drawn with
  // another tint.
  auto copy = [&](SDL_Texture* drawn, float alpha) {
    SDL_SetTextureColorMod(drawn, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(drawn, Byte(alpha));
    // SDL turns clockwise in window pixels.
    if (rotation == 0) {
      SDL_RenderCopy(renderer_, drawn, nullptr, &dst);
    } else {
      // The null centre turns the picture about the middle of dst; the minus makes positive angles
      // turn counter-clockwise.
      SDL_RenderCopyEx(renderer_, drawn, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
    }
  };
  if (kind == PictureKind::Colour && saturation < 1) {
    // The grey copy under the picture, which fades out by its saturation.
    SDL_Texture* grey = PictureTexture(sprite, *picture, PictureKind::Grey);
    if (grey) copy(grey, tint.a);
    // At saturation 0.25 the colour copy lies over the grey one at a quarter of the alpha. At 0 it
    // is left out, unless there is no grey copy; then the coloured picture is drawn in full rather
    // than nothing.
    if (saturation > 0 || !grey) copy(texture, grey ? tint.a * saturation : tint.a);
  } else {
    copy(texture, tint.a);
  }
  // Records the area really drawn, which for a glyph is its square and not the whole rectangle.
  // Silhouettes are outlines under a picture and do not count as one.
  if (kind != PictureKind::Silhouette) layers_.push_back({{dst.x, dst.y, dst.w, dst.h}, true});
  return true;
}

// Keeps one texture for each sprite name and kind, owned by pictures_. The name alone is the key,
// so a changed SpritePicture shows after ForgetPictures and not before.
SDL_Texture* SdlWindow::PictureTexture(const std::string& sprite, const render::SpritePicture& picture,
                                       PictureKind kind) {
  auto& cache = pictures_[static_cast<int>(kind)];
  if (auto found = cache.find(sprite); found != cache.end()) return found->second;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* composed = ComposePicture(sprite, picture)) {
    // Each kind composes its own canvas, so recolouring here leaves the coloured texture as it
    // was.
    if (kind != PictureKind::Colour) Recolour(composed, kind == PictureKind::Silhouette);
    texture = SDL_CreateTextureFromSurface(renderer_, composed);
    SDL_FreeSurface(composed);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
  }
  // Null is cached as well, so a sprite that cannot be composed is not tried and logged again for
  // each frame.
  cache.emplace(sprite, texture);
  return texture;
}

// The surface stays the property of glyphs_ and is shared between pictures, so callers neither
// free nor alter it. Null means the font lacks the glyph, and that answer is remembered too.
SDL_Surface* SdlWindow::Glyph(char32_t glyph) {
  if (auto found = glyphs_.find(glyph); found != glyphs_.end()) return found->second;
  SDL_Surface* surface = nullptr;
  if (emoji_ && TTF_GlyphIsProvided32(emoji_, glyph)) {
    surface = TTF_RenderGlyph32_Blended(emoji_, glyph, SDL_Color{255, 255, 255, 255});
  }
  glyphs_.emplace(glyph, surface);
  return surface;
}

// Builds a square canvas in layers: main picture, corner glyph, badge. The caller owns the result
// and must free it. Null is returned when the main picture is missing; a missing corner or badge
// just leaves that part out.
SDL_Surface* SdlWindow::ComposePicture(const std::string& sprite, const render::SpritePicture& picture) {
  constexpr int SIDE = PICTURE_SIZE;
  SDL_Surface* main = nullptr;
  // Holds a surface made here, which must be freed, while `main` may point at one that glyphs_
  // owns.
  SDL_Surface* image = nullptr;
  if (picture.glyph != 0) {
    main = Glyph(picture.glyph);
    if (!main) {
      host_.LogError("Sprite '" + sprite + "': the emoji font has no glyph " + CodePoint(picture.glyph) +
                     "; it keeps its placeholder");
      return nullptr;
    }
  } else {
    auto png = host_.ReadPicture(picture.image);
    if (!png) {
      host_.LogError("Sprite '" + sprite + "': cannot read the image " + picture.image.string() +
                     " (8-bit RGBA PNG); it keeps its placeholder");
      return nullptr;
    }
    image = SDL_CreateRGBSurfaceWithFormat(0, png->width, png->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return nullptr;
    SDL_LockSurface(image);
    for (int y = 0; y < png->height; ++y) {
      // Copied row by row because the surface's pitch may exceed the PNG's tightly packed width ×
      // 4.
      std::copy_n(png->pixels.begin() + static_cast<std::ptrdiff_t>(y) * png->width * 4, png->width * 4,
                  static_cast<std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch);
    }
    SDL_UnlockSurface(image);
    main = image;
  }
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) {
    if (image) SDL_FreeSurface(image);
    return nullptr;
  }
  // Starts fully transparent, so what the picture does not cover stays see-through.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
  // A scale of 0.5 gives a centred box half as wide as the canvas, with a quarter left free on
  // each side.
  int side = static_cast<int>(std::lround(SIDE * picture.scale));
  BlendFitted(main, canvas, (SIDE - side) / 2, (SIDE - side) / 2, side);
  if (image) SDL_FreeSurface(image);
  if (picture.corner != 0) {
    // On a canvas of 100 the corner box is 42 wide and starts at 58, flush with the right and
    // bottom edges.
    int corner = static_cast<int>(std::lround(SIDE * CORNER_SHARE));
    if (SDL_Surface* glyph = Glyph(picture.corner)) {
      BlendFitted(glyph, canvas, SIDE - corner, SIDE - corner, corner);
    } else {
      host_.LogError("Sprite '" + sprite + "': the emoji font has no corner glyph " +
                     CodePoint(picture.corner));
    }
  }
  if (!picture.badge.empty()) {
    // Bold digits with the look's outline, in the bottom-right corner.
    int size = static_cast<int>(std::lround(SIDE * BADGE_SHARE));
    int outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * look_->textOutline)));
    TTF_Font* back = Font("Bold", size, outline);
    TTF_Font* front = Font("Bold", size);
    SDL_Surface* edge =
        back ? TTF_RenderUTF8_Blended(back, picture.badge.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* face =
        front ? TTF_RenderUTF8_Blended(front, picture.badge.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // The badge needs both faces; with one missing, neither is drawn.
    if (edge && face) {
      const Color& o = look_->textOutlineColor;
      const Color& t = look_->textColor;
      SDL_SetSurfaceColorMod(edge, Byte(o.r), Byte(o.g), Byte(o.b));
      SDL_SetSurfaceAlphaMod(edge, Byte(o.a));
      SDL_SetSurfaceColorMod(face, Byte(t.r), Byte(t.g), Byte(t.b));
      SDL_Rect at{SIDE - edge->w, SIDE - edge->h, edge->w, edge->h};
      SDL_BlitSurface(edge, nullptr, canvas, &at);
      // The outlined face reaches `outline` further on each side, so the plain digits start that
      // much further in.
      SDL_Rect inner{at.x + outline, at.y + outline, face->w, face->h};
      SDL_BlitSurface(face, nullptr, canvas, &inner);
    }
    if (edge) SDL_FreeSurface(edge);
    if (face) SDL_FreeSurface(face);
  }
  return canvas;
}

// Draws a ring inside `rect` and leaves the middle untouched. Like FillRounded it works in row
// spans that do not overlap, so a translucent frame stays even.
void SdlWindow::FrameRounded(PixelRect rect, int radius, int width, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || width <= 0) return;
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  radius = std::clamp(radius, 0, std::min(rect.w, rect.h) / 2);
  // The inner edge keeps the same centre of curvature, so its radius shrinks by the frame's width;
  // a frame wider than the radius gets square inner corners.
  int inner = std::max(0, radius - width);
  // The row's inset of a rounded edge with radius r, at row i counted from that edge.
  auto inset = [](int r, int i) {
    if (i >= r) return 0;
    float dy = static_cast<float>(r) - (static_cast<float>(i) + 0.5f);
    return r - static_cast<int>(std::lround(std::sqrt(static_cast<float>(r * r) - dy * dy)));
  };
  for (int y = 0; y < rect.h; ++y) {
    // Distance to the nearer of the top and bottom edges, so the same sums serve both halves.
    int fromEdge = std::min(y, rect.h - 1 - y);
    int outer = inset(radius, fromEdge);
    SDL_Rect whole{rect.x + outer, rect.y + y, rect.w - 2 * outer, 1};
    if (fromEdge < width) {
      SDL_RenderFillRect(renderer_, &whole);
      continue;
    }
    // With radius 8 and width 3 the inner radius is 5. Row 3 has an outer inset of 1 and a hole
    // starting at 3 + 3 = 6, so each side is 5 pixels wide there.
    int hole = width + inset(inner, fromEdge - width);
    SDL_Rect left{rect.x + outer, rect.y + y, hole - outer, 1};
    SDL_Rect right{rect.x + rect.w - hole, rect.y + y, hole - outer, 1};
    SDL_RenderFillRect(renderer_, &left);
    SDL_RenderFillRect(renderer_, &right);
  }
}

// Sizes come from look_ as shares of the rectangle, so a shape keeps its looks at any scale. look_
// has to be set, which DrawCommands does before DrawImage gets here.
void SdlWindow::DrawShape(render::UiShape shape, PixelRect rect, Color tint) {
  using render::UiShape;
  const render::UiLook& look = *look_;
  float shorter = static_cast<float>(std::min(rect.w, rect.h));
  auto share = [&](float fraction) { return static_cast<int>(std::lround(shorter * fraction)); };
  switch (shape) {
    case UiShape::Panel: {
      // A soft shadow: a few widening layers, each faint, under the panel.
      constexpr int LAYERS = 4;
      int offset = share(look.shadowOffset);
      int soft = std::max(1, share(look.shadowSoftness));
      Color layer = look.shadowColor;
      // Split over the layers, which overlap in the middle and add up there. A shadow alpha of 0.4
      // gives four layers of 0.1, together about 0.34.
      layer.a = look.shadowColor.a * tint.a / LAYERS;
      for (int i = 0; i < LAYERS; ++i) {
        // With a softness of 8 the layers reach 2, 4, 6 and 8 pixels out, so the edge fades in
        // steps. The radius grows by the same amount to keep the corners parallel.
        int grow = soft * (i + 1) / LAYERS;
        PixelRect shadow{rect.x - grow, rect.y + offset - grow, rect.w + 2 * grow, rect.h + 2 * grow};
        FillRounded(shadow, share(look.panelRadius) + grow, layer);
      }
      FillRounded(rect, share(look.panelRadius), look.panelColor * tint);
      break;
    }
    case UiShape::Button:
    case UiShape::ButtonPressed: {
      // Raised: the face sits on a darker lip; pressed, the face is down on the lip's place.
      int edge = std::max(1, static_cast<int>(std::lround(static_cast<float>(rect.h) * look.buttonEdge)));
      int radius = share(look.buttonRadius);
      bool pressed = shape == UiShape::ButtonPressed;
      // Painted over the whole rectangle first; the face then covers all but the lip at the
      // bottom.
      if (!pressed) FillRounded(rect, radius, look.buttonEdgeColor * tint);
      PixelRect face{rect.x, rect.y + (pressed ? edge : 0), rect.w, rect.h - edge};
      FillRounded(face, radius, (pressed ? look.buttonPressedColor : look.buttonColor) * tint);
      break;
    }
    case UiShape::ButtonDisabled:
      // Has no lip, so it fills the full height in one colour.
      FillRounded(rect, share(look.buttonRadius), look.buttonDisabledColor * tint);
      break;
    case UiShape::SlotLight:
    case UiShape::SlotDark:
      FillRounded(rect, share(look.slotRadius),
                  (shape == UiShape::SlotLight ? look.slotLightColor : look.slotDarkColor) * tint);
      break;
    case UiShape::Selection:
      // Just a frame, so the slot and its item stay visible inside; the width is at least one
      // pixel.
      FrameRounded(rect, share(look.slotRadius), std::max(1, share(look.selectionWidth)),
                   look.selectionColor * tint);
      break;
    case UiShape::None:
      break;
  }
}

void SdlWindow::Present() {
  // Makes SDL carry out the drawing it has queued. The back buffer's content is not to be relied
  // on afterwards, so the next frame starts with Draw.
  SDL_RenderPresent(renderer_);
}

// Returns the picture as tightly packed RGBA rows, top row first.
RgbaImage SdlWindow::Capture() const {
  RgbaImage image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
  // Offscreen, the pixels are read from the renderer's own surface; a window has none, so its
  // pixels are read back through the renderer.
  if (surface_) {
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface_->pitch;
      // The surface's rows are pitch bytes apart, the image's width_ × 4: at a width of 10, row 3
      // starts at byte 120 of the image.
      std::copy(row, row + width_ * 4, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_ * 4);
    }
    SDL_UnlockSurface(surface_);
  } else {
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4);
  }
  return image;
}

}  // namespace platform::desktop
