#pragma once
// The boundary of the SDL module. Everything that includes SDL lives in a shared module
// (platform/desktop/sdl) that is loaded at run time, the first time a window, an offscreen surface or
// the sound device is asked for; a headless run and the tests never load SDL or what it brings (X11,
// Wayland, PulseAudio, codecs).
//
// The module links nothing of the engine: what it needs of it comes in through WindowHost, and what
// happens in the window goes back as plain WindowEvents. So each of the engine's singletons exists
// once, in the program, and the module's link (--no-undefined) proves it reaches no engine symbol.
// The sound device is an audio::AudioOutput: the program computes each voice's gain, the module only
// scales and sums.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/desktop/png_file.h"
#include "platform/engine/input.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/render/frame_draw_list.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_look.h"

namespace platform::desktop {

inline constexpr float DEFAULT_SCALE = 0.35f;
inline constexpr const char* WINDOW_TITLE = "Hollin";
// Side in pixels of a composed sprite picture, before it is scaled to its rectangle.
inline constexpr int PICTURE_SIZE = 128;

struct WindowOptions {
  // Window pixels per screen pixel of the device profile.
  float scale = DEFAULT_SCALE;
  bool offscreen = false;
};

// What the window takes from the engine: the screen, the logs, the fonts, the sprite table and the UI
// look. The program implements it; the module only calls it.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual void LogError(const std::string& message) const = 0;
  virtual std::optional<std::filesystem::path> FindFont(std::string_view name) const = 0;
  virtual std::string FontFileName(std::string_view name) const = 0;
  virtual std::optional<std::filesystem::path> FindEmojiFont() const = 0;
  virtual const render::SpritePicture* Picture(std::string_view sprite) const = 0;
  virtual Color PlaceholderColor(std::string_view sprite) const = 0;
  virtual std::string PlaceholderLabel(std::string_view sprite) const = 0;
  virtual render::UiShape ShapeOf(std::string_view sprite) const = 0;
  virtual const render::UiLook& Look() const = 0;
  virtual std::optional<RgbaImage> ReadPicture(const std::filesystem::path& file) const = 0;
  // The display server went away under the window, in the middle of some call into it; never returns.
  // Xlib would end the process from there with exit(), and static destructors would run under the
  // engine's live objects.
  [[noreturn]] virtual void DisplayLost() const = 0;
};

// One thing the player did in the window, in screen coordinates.
struct WindowEvent {
  enum class Kind {
    Quit,           // the window was closed
    MousePosition,  // position
    MouseButton,    // button, down
    Touch,          // finger, phase, position
    Scroll,         // position holds the wheel's delta
    Key,            // key, down
    Text,           // text
    TogglePause,    // the background pause key
    Pause,          // down: minimised; up: restored
    Focus,          // down: focus gained
  };
  Kind kind = Kind::Quit;
  Vector2 position;
  int button = 0;
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  KeyCode key = KeyCode::None;
  bool down = false;
  std::string text;
};

// The window or offscreen surface inside the module.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void PollEvents(std::vector<WindowEvent>& out) = 0;
  virtual void Draw(const std::vector<render::DrawCommand>& commands) = 0;
  virtual void Present() = 0;
  virtual RgbaImage Capture() const = 0;
  // Paints the commands (screen coordinates, scaled to the target) into a fresh width × height target
  // texture over `clear`, or over `under` when given (of that size), and reads it back. The window's
  // own picture is left alone.
  virtual RgbaImage RenderToTexture(int width, int height, Color clear, const RgbaImage* under,
                                    const std::vector<render::DrawCommand>& commands) = 0;
  virtual bool HasPictures() = 0;
  virtual void ForgetPictures() = 0;
  // A character's advance (its UTF-8 bytes) and a font's ascent at `size` screen pixels, in screen
  // pixels, as the window draws them at its scale; `font` "" is the look's text font.
  virtual float TextAdvance(std::string_view character, const std::string& font, float size) = 0;
  virtual float TextAscent(const std::string& font, float size) = 0;
};

using ModuleLog = std::function<void(const std::string&)>;

// The table the module hands out. Both functions throw std::runtime_error with SDL's reason when they
// cannot open what is asked for. The sound device plays <audioFolder>/<group>/<variation>.wav where
// that file exists and silence for the voice's length where not; it reports unreadable files to `log`.
struct DesktopModule {
  int version = 0;
  std::unique_ptr<WindowBackend> (*openWindow)(const WindowHost& host, WindowOptions options) = nullptr;
  std::unique_ptr<audio::AudioOutput> (*openAudio)(const std::filesystem::path& audioFolder,
                                                   ModuleLog log) = nullptr;
};

inline constexpr int DESKTOP_MODULE_VERSION = 3;
inline constexpr const char* DESKTOP_MODULE_ENTRY = "hollin_desktop_module";
// Where the module is looked for first (a full path), before the program's folder and the build tree.
inline constexpr const char* DESKTOP_MODULE_VARIABLE = "HOLLIN_DESKTOP_MODULE";

// Loads the module once per process; later calls return the same table. Throws std::runtime_error
// naming the paths tried and the loader's reason when there is none.
const DesktopModule& LoadDesktopModule();

}  // namespace platform::desktop

// The module's one exported symbol.
extern "C" const platform::desktop::DesktopModule* hollin_desktop_module();
