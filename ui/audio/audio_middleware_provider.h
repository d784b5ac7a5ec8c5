#pragma once
// The audio service's one provider: it instantiates a world theme's audio template (the middleware
// with the template's sound bank, and the controller with its mixer), keeps the copy across scene
// loads, and plays through it. Once the copy is destroyed, play calls report that nothing played,
// nothing counts as playing and stops and fades do nothing.

#include "platform/audio/audio_middleware.h"
#include "platform/engine/ptr.h"
#include "ui/audio/audio_middleware_controller.h"
#include "ui/audio/i_audio_provider.h"

namespace hollin {

class WorldThemeAudioTemplate;

class AudioMiddlewareProvider final : public IAudioProvider {
 public:
  explicit AudioMiddlewareProvider(const WorldThemeAudioTemplate& audioTemplate);

  platform::audio::AudioMixer* AudioMixer() override;
  PlayAudioTrackResult PlaySound(std::string_view group, float volume, std::optional<float> pitch) override;
  PlayAudioTrackResult PlaySoundFollowTransform(std::string_view group,
                                                platform::Transform& transform) override;
  bool IsSoundPlaying(std::string_view group) const override;
  void StopAllSounds() override;
  void StopSound(std::string_view group) override;
  void FadeOutSound(std::string_view group, float seconds) override;
  void ClearAudioInstance() override;

  // The voices play here; null once the copy is gone.
  platform::audio::AudioMiddleware* Middleware() const;

 private:
  static PlayAudioTrackResult ResultOf(platform::audio::VariationHandle handle);

  platform::Ptr<AudioMiddlewareController> controller_;
  platform::Ptr<platform::audio::AudioMiddleware> middleware_;
};

}  // namespace hollin
