#pragma once
// Engine-wide audio events. The window raises OnAudioConfigurationChanged when the output device
// changes (a headset plugged in or out); without an output device nothing raises it.

#include "platform/engine/event.h"

namespace platform::audio {

struct AudioSettings {
  static inline Event<> OnAudioConfigurationChanged;
};

}  // namespace platform::audio
