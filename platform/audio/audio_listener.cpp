/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the newest makes the
 * one before it current.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>

namespace platform::audio {

AudioListener* AudioListener::Current() {
  return enabled_.empty() ? nullptr : enabled_.back();
}

void AudioListener::OnEnable() {
  std::erase(enabled_, this);
  enabled_.push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(enabled_, this);
}

}  // namespace platform::audio
