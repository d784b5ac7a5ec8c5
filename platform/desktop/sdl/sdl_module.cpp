// The SDL module's one entry point: the table of what it opens.

#include "platform/desktop/desktop_module.h"
#include "platform/desktop/sdl/sdl_audio.h"
#include "platform/desktop/sdl/sdl_window.h"

namespace {

// A window that cannot be made leaves as the constructor's exception, not as a null pointer.
std::unique_ptr<platform::desktop::WindowBackend> OpenWindow(const platform::desktop::WindowHost& host,
                                                             platform::desktop::WindowOptions options) {
  return std::make_unique<platform::desktop::SdlWindow>(host, options);
}

std::unique_ptr<platform::audio::AudioOutput> OpenAudio(const std::filesystem::path& folder,
                                                        platform::desktop::ModuleLog log) {
  return std::make_unique<platform::desktop::SdlAudioOutput>(folder, std::move(log));
}

// The two functions above have internal linkage, so other modules reach them through this table.
const platform::desktop::DesktopModule MODULE{
    .version = platform::desktop::DESKTOP_MODULE_VERSION, .openWindow = OpenWindow, .openAudio = OpenAudio};

}  // namespace

// C linkage keeps the symbol's name unmangled and default visibility exports it, so that a loader
// can look it up by name.
extern "C" __attribute__((visibility("default"))) const platform::desktop::DesktopModule*
hollin_desktop_module() {
  return &MODULE;
}
