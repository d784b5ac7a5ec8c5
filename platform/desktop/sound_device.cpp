/*
 * Opens the audio output through the desktop module and turns a std::exception raised on the way
 * into a null result, which callers must be ready for.
 */
#include "platform/desktop/sound_device.h"

#include <atomic>
#include <exception>
#include <string>

#include "platform/desktop/desktop_module.h"
#include "platform/engine/debug.h"

namespace platform::desktop {

std::unique_ptr<audio::AudioOutput> OpenSoundDevice(const std::filesystem::path& audioFolder) {
  static std::atomic<bool> reported{false};
  try {
    return LoadDesktopModule().openAudio(audioFolder,
                                         [](const std::string& message) { Debug::LogError(message); });
  } catch (const std::exception& error) {
    // exchange returns the old value, so only the first failure logs, even across threads.
    if (!reported.exchange(true)) {
      Debug::LogWarning(std::string("No sound device (") + error.what() + "); the game plays silent");
    }
    return nullptr;
  }
}

}  // namespace platform::desktop
