#pragma once
// The audio service's adapter to the sound middleware; sounds are named by their group name.

#include <optional>
#include <string_view>

#include "ui/audio/play_audio_track_result.h"

namespace platform {
class Transform;
}
namespace platform::audio {
class AudioMixer;
}

namespace hollin {

class IAudioProvider {
 public:
  virtual ~IAudioProvider() = default;
  // Null once the middleware object is gone.
  virtual platform::audio::AudioMixer* AudioMixer() = 0;
  virtual PlayAudioTrackResult PlaySound(std::string_view group, float volume,
                                         std::optional<float> pitch = std::nullopt) = 0;
  virtual PlayAudioTrackResult PlaySoundFollowTransform(std::string_view group,
                                                        platform::Transform& transform) = 0;
  virtual bool IsSoundPlaying(std::string_view group) const = 0;
  virtual void StopAllSounds() = 0;
  virtual void StopSound(std::string_view group) = 0;
  virtual void FadeOutSound(std::string_view group, float seconds) = 0;
  // Destroys the middleware object.
  virtual void ClearAudioInstance() = 0;
};

}  // namespace hollin
