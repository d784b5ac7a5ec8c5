#pragma once
// The window's sound: the SDL module's output device, playing the voices of every audio middleware.
// Without the module or a device (a machine with no sound card, a server) it is null, said once per run
// in the log, and the game plays on silent: the voice tables run exactly as headless.

#include <filesystem>
#include <memory>

#include "platform/audio/audio_output.h"

namespace platform::desktop {

// Sound files are looked for in `audioFolder`/<group>/<variation>.wav.
std::unique_ptr<audio::AudioOutput> OpenSoundDevice(const std::filesystem::path& audioFolder);

}  // namespace platform::desktop
