#include "platform/desktop/desktop_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/render/fonts.h"
#include "platform/render/sprites.h"

namespace platform::desktop {
namespace {

constexpr int MOUSE_FINGER = 0;
constexpr Color CLEAR_COLOR{0.12f, 0.13f, 0.16f, 1};

std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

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

// SDL keeps global state; the window and the fonts count their users.
int sdlUsers = 0;

void RetainSdl(Uint32 subsystems) {
  if (SDL_InitSubSystem(subsystems) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  if (sdlUsers++ == 0 && TTF_Init() != 0) {
    --sdlUsers;
    throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  }
}

void ReleaseSdl(Uint32 subsystems) {
  SDL_QuitSubSystem(subsystems);
  if (--sdlUsers == 0) {
    TTF_Quit();
    SDL_Quit();
  }
}

Uint32 Subsystems(bool offscreen) {
  return offscreen ? 0 : SDL_INIT_VIDEO;
}

}  // namespace

DesktopWindow::DesktopWindow(WindowOptions options) : options_(options) {
  if (!(options_.scale > 0)) throw std::invalid_argument("The window scale must be positive");
  width_ = std::max(1, static_cast<int>(std::lround(Screen::width() * options_.scale)));
  height_ = std::max(1, static_cast<int>(std::lround(Screen::height() * options_.scale)));
  // The mouse stands for the primary finger itself; SDL's own touch-to-mouse copies would double it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  RetainSdl(Subsystems(options_.offscreen));
  try {
    if (options_.offscreen) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
      if (!surface_) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
      window_ = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                 height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      // A resized window scales the picture and keeps its proportions; mouse events arrive in picture pixels.
      if (renderer_) SDL_RenderSetLogicalSize(renderer_, width_, height_);
      SDL_StartTextInput();
    }
    if (!renderer_) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } catch (...) {
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    ReleaseSdl(Subsystems(options_.offscreen));
    throw;
  }
}

DesktopWindow::~DesktopWindow() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  ReleaseSdl(Subsystems(options_.offscreen));
}

DesktopWindow::PixelRect DesktopWindow::ToPixels(Rect screen) const {
  float s = options_.scale;
  float top = static_cast<float>(Screen::height()) - screen.yMax();
  int x0 = static_cast<int>(std::lround(screen.x * s));
  int y0 = static_cast<int>(std::lround(top * s));
  int x1 = static_cast<int>(std::lround(screen.xMax() * s));
  int y1 = static_cast<int>(std::lround((top + screen.height) * s));
  return {x0, y0, x1 - x0, y1 - y0};
}

void DesktopWindow::PumpEvents(Engine& engine) {
  const float s = options_.scale;
  auto toScreen = [&](float x, float y) {
    return Vector2(x / s, static_cast<float>(Screen::height()) - y / s);
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::QueueMousePosition(
            toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        if (event.motion.state & SDL_BUTTON_LMASK) {
          Input::QueueTouch(MOUSE_FINGER, TouchPhase::Moved,
                            toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        Vector2 at = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        Input::QueueMousePosition(at);
        int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                     : event.button.button == SDL_BUTTON_RIGHT  ? 1
                     : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
        if (button < 0) break;
        Input::QueueMouseButton(button, down);
        if (button == 0) Input::QueueTouch(MOUSE_FINGER, down ? TouchPhase::Began : TouchPhase::Ended, at);
        break;
      }
      case SDL_MOUSEWHEEL:
        Input::QueueScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Touch positions are normalised to the window.
        Vector2 at = toScreen(event.tfinger.x * static_cast<float>(width_),
                              event.tfinger.y * static_cast<float>(height_));
        long long key = static_cast<long long>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
          int id = 1;
          while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
            ++id;
          fingers_[key] = id;
        }
        auto found = fingers_.find(key);
        if (found == fingers_.end()) break;
        TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        Input::QueueTouch(found->second, phase, at);
        if (event.type == SDL_FINGERUP) fingers_.erase(found);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        if (event.key.keysym.sym == SDLK_F10) {
          if (down && !event.key.repeat) engine.SetPaused(!engine.isPaused());
          break;
        }
        if (event.key.repeat) break;
        if (auto key = KeyOf(event.key.keysym.sym)) Input::QueueKey(*key, down);
        break;
      }
      case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            engine.SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            engine.SetPaused(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SetFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SetFocus(false);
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

void DesktopWindow::FillRounded(PixelRect rect, int radius, Color color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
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
    float dy = static_cast<float>(radius) - (static_cast<float>(i) + 0.5f);
    int inset =
        radius - static_cast<int>(std::lround(std::sqrt(static_cast<float>(radius * radius) - dy * dy)));
    SDL_Rect top{rect.x + inset, rect.y + i, rect.w - 2 * inset, 1};
    SDL_Rect bottom{rect.x + inset, rect.y + rect.h - 1 - i, rect.w - 2 * inset, 1};
    SDL_RenderFillRect(renderer_, &top);
    SDL_RenderFillRect(renderer_, &bottom);
  }
}

_TTF_Font* DesktopWindow::Font(const std::string& name, int pixelSize) {
  auto key = std::make_pair(name, pixelSize);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = nullptr;
  if (auto path = render::Fonts::Find(name)) font = TTF_OpenFont(path->c_str(), pixelSize);
  if (!font && !fontWarned_) {
    fontWarned_ = true;
    Debug::LogError("Font '" + std::string(render::Fonts::FileName(name)) + "' not found in " +
                    render::DEFAULT_FONT_DIR + "; labels are not drawn");
  }
  fonts_[key] = font;
  return font;
}

int DesktopWindow::DrawString(const std::string& text, const std::string& font, int pixelSize, int x, int y,
                              Color color, int maxWidth) {
  if (text.empty() || pixelSize <= 0) return 0;
  TTF_Font* ttf = Font(font, pixelSize);
  if (!ttf) return 0;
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
  SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  SDL_DestroyTexture(texture);
  return dst.w;
}

void DesktopWindow::DrawPlaceholderLabel(const std::string& sprite, PixelRect rect) {
  std::string label = render::Sprites::PlaceholderLabel(sprite);
  int size = std::clamp(std::min(rect.w, rect.h) / 4, 7, 40);
  TTF_Font* font = Font("", size);
  if (!font || label.empty()) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, label.c_str(), &w, &h);
  int maxWidth = std::max(1, rect.w - 4);
  int shown = std::min(w, maxWidth);
  DrawString(label, "", size, rect.x + (rect.w - shown) / 2, rect.y + (rect.h - h) / 2, Color::white(),
             maxWidth);
}

void DesktopWindow::DrawImage(const render::DrawCommand& command) {
  PixelRect rect = ToPixels(command.rect);
  if (command.sprite.empty()) {
    FillRounded(rect, 0, command.color);
    return;
  }
  // No art ships with the game: a rounded tile in the sprite's colour, tinted, with its name.
  Color tile = render::Sprites::PlaceholderColor(command.sprite) * command.color;
  FillRounded(rect, std::min(rect.w, rect.h) / 6, tile);
  if (command.color.a > 0.2f) DrawPlaceholderLabel(command.sprite, rect);
}

void DesktopWindow::DrawText(const render::DrawCommand& command) {
  const float s = options_.scale;
  for (const render::DrawRun& run : command.runs) {
    PixelRect at = ToPixels(Rect(run.position.x, run.position.y, 0, 0));
    int size = std::max(1, static_cast<int>(std::lround(run.size * s)));
    if (!run.sprite.empty()) {
      PixelRect tile{at.x, at.y, size, size};
      FillRounded(tile, size / 6, render::Sprites::PlaceholderColor(run.sprite) * run.color);
    } else {
      DrawString(run.text, run.font, size, at.x, at.y, run.color);
    }
  }
}

void DesktopWindow::Draw(const std::vector<render::DrawCommand>& commands) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Byte(CLEAR_COLOR.r), Byte(CLEAR_COLOR.g), Byte(CLEAR_COLOR.b), 255);
  SDL_RenderClear(renderer_);
  for (const render::DrawCommand& command : commands) {
    if (command.clip) {
      PixelRect clip = ToPixels(*command.clip);
      SDL_Rect r{clip.x, clip.y, std::max(0, clip.w), std::max(0, clip.h)};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (command.kind == render::DrawCommand::Kind::Text) {
      DrawText(command);
    } else {
      DrawImage(command);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DesktopWindow::Present() {
  SDL_RenderPresent(renderer_);
}

RgbaImage DesktopWindow::Capture() const {
  RgbaImage image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
  if (surface_) {
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface_->pitch;
      std::copy(row, row + width_ * 4, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_ * 4);
    }
    SDL_UnlockSurface(surface_);
  } else {
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4);
  }
  return image;
}

}  // namespace platform::desktop
