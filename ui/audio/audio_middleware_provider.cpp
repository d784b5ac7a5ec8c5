/*
 * Builds one persistent object that holds the middleware and its controller, then forwards each
 * request to it. Both components sit on the same root and are held through engine pointers, which
 * the methods check on every call. Middleware() is the common gate for playing, stopping and
 * fading, and ResultOf turns a voice handle into the result callers see.
 */
#include "ui/audio/audio_middleware_provider.h"

#include "platform/engine/game_object.h"
#include "ui/audio/world_theme_audio_template.h"

namespace hollin {

// Builds the copy in order: the bank is loaded into the middleware before the controller gets its
// mixer. The controller holds a plain pointer into the middleware, which works because both belong
// to the same root.
AudioMiddlewareProvider::AudioMiddlewareProvider(const WorldThemeAudioTemplate& audioTemplate) {
  auto& root = platform::GameObject::Create(audioTemplate.name());
  auto& middleware = root.AddComponent<platform::audio::AudioMiddleware>();
  middleware.Load(audioTemplate.soundBank);
  auto& controller = root.AddComponent<AudioMiddlewareController>();
  controller.audioMixer = &middleware.mixer();
  platform::Object::DontDestroyOnLoad(root);
  controller_ = &controller;
  middleware_ = &middleware;
}

platform::audio::AudioMixer* AudioMiddlewareProvider::AudioMixer() {
  AudioMiddlewareController* controller = controller_.get();
  return controller != nullptr ? controller->AudioMixer() : nullptr;
}

PlayAudioTrackResult AudioMiddlewareProvider::PlaySound(std::string_view group, float volume,
                                                        std::optional<float> pitch) {
  platform::audio::AudioMiddleware* middleware = Middleware();
  if (middleware == nullptr) return {};
  // A missing pitch plays at 1, the unchanged pitch.
  return ResultOf(middleware->Play(group, volume, pitch.value_or(1)));
}

PlayAudioTrackResult AudioMiddlewareProvider::PlaySoundFollowTransform(std::string_view group,
                                                                       platform::Transform& transform) {
  platform::audio::AudioMiddleware* middleware = Middleware();
  if (middleware == nullptr) return {};
  return ResultOf(middleware->PlayFollowTransform(group, transform));
}

bool AudioMiddlewareProvider::IsSoundPlaying(std::string_view group) const {
  platform::audio::AudioMiddleware* middleware = Middleware();
  return middleware != nullptr && middleware->IsPlaying(group);
}

void AudioMiddlewareProvider::StopAllSounds() {
  if (platform::audio::AudioMiddleware* middleware = Middleware()) middleware->StopAll();
}

void AudioMiddlewareProvider::StopSound(std::string_view group) {
  if (platform::audio::AudioMiddleware* middleware = Middleware()) middleware->Stop(group);
}

void AudioMiddlewareProvider::FadeOutSound(std::string_view group, float seconds) {
  if (platform::audio::AudioMiddleware* middleware = Middleware()) middleware->FadeOut(group, seconds);
}

// Destroying the root takes the middleware along with the controller. Both pointers are reset at
// once, so later calls find no copy whenever the engine removes the object; a second call does
// nothing.
void AudioMiddlewareProvider::ClearAudioInstance() {
  if (AudioMiddlewareController* controller = controller_.get()) {
    platform::Object::Destroy(&controller->gameObject());
  }
  controller_.reset();
  middleware_.reset();
}

platform::audio::AudioMiddleware* AudioMiddlewareProvider::Middleware() const {
  // The controller stands for the copy: without it the middleware counts as gone too.
  return controller_ ? middleware_.get() : nullptr;
}

// An empty handle means that no voice started, and becomes the default result, the same one
// callers get when the copy is gone.
PlayAudioTrackResult AudioMiddlewareProvider::ResultOf(platform::audio::VariationHandle handle) {
  if (!handle) return {};
  return PlayAudioTrackResult{true, std::move(handle)};
}

}  // namespace hollin
