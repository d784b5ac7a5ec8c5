#pragma once
// The one entry point for sound. Callers name a Sound; the service plays the sound group of that name
// through its provider. It owns the two player volumes and their mixer levels, switches the mixer's
// snapshots by game state, restarts the background music after a pause of game time, fades the two
// ambience layers by the world camera's zoom, mutes everything while a rewarded video plays, and keeps
// the board's spawn, merge and move sound rules and the mission counter sounds.
//
// Start builds the name cache, reads AudioConfiguration, makes the fallback listener, loads the world
// theme's audio template (kept in the global asset cache) and makes the provider from it; a template
// that does not load is logged and the game goes on silent. While started it is the frame's
// IAudioStateHook. Dispose stops every sound and destroys the middleware object.

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "frame/utils/enum_to_string_cache.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "ui/audio/i_audio_provider.h"
#include "ui/audio/play_audio_track_result.h"
#include "ui/audio/sound.h"

namespace platform {
class GameObject;
class Object;
class Transform;
}  // namespace platform

namespace hollin {

class IWorldCamera;
class MergeItem;
class MergeResult;
enum class RewardedVideoStatus;

class AudioService : public AbstractService<AudioService>, public IAudioStateHook {
 public:
  enum class GameState { Init = 0, Startup = 1, World = 2, MergeBoard = 3 };

  static constexpr const char* MUSIC_VOLUME = "Music Volume";
  static constexpr const char* SFX_VOLUME = "SFX Volume";
  static constexpr const char* DISTANT_AMBIENCE_VOLUME = "Distant Ambience Volume";
  static constexpr const char* CLOSE_AMBIENCE_VOLUME = "Close Ambience Volume";
  static constexpr const char* MUSIC_SETTING_KEY = "MUSIC_SETTING_KEY";
  static constexpr const char* SOUND_SETTING_KEY = "SOUND_SETTING_KEY";
  static constexpr const char* SNAPSHOT_INIT = "Master.Init";
  static constexpr const char* SNAPSHOT_STARTUP = "Master.Startup";
  static constexpr const char* SNAPSHOT_WORLD = "Master.World";
  static constexpr const char* SNAPSHOT_MERGE_BOARD = "Master.Mergeboard";
  static constexpr const char* FALLBACK_LISTENER_NAME = "Fallback Audio Listener";
  // The world configuration names each theme's template; until it exists every world sounds like this.
  static constexpr const char* DEFAULT_AUDIO_TEMPLATE = "DefaultWorldThemeAudio";
  static constexpr float SILENT_DB = -100;
  static constexpr int LAST_SPAWN_STEP = 24;

  AudioService();
  ~AudioService() override;

  platform::async::Task<> Start() override;
  void Update() override;
  void Dispose() override;

  PlayAudioTrackResult PlaySound(Sound sound, float volume = 1, std::optional<float> pitch = std::nullopt);
  PlayAudioTrackResult PlaySoundFollowTransform(Sound sound, platform::Transform& transform);
  bool IsSoundPlaying(Sound sound) const;
  void StopSound(Sound sound);
  void FadeOutSound(Sound sound, float seconds);

  // Stores the value (unless initializing, which reads the stored one) and sets the mixer parameter.
  void ChangeAudioValue(float value, std::string_view key, std::string_view parameter, bool initializing);
  // The stored form of a slider value: NaN is 1, the rest clamped to [0, 1].
  static float StoredVolume(float value);
  // -100 dB below 0.05, else (1 - value) x -20 dB.
  static float VolumeToDb(float value);

  void SetGameState(GameState state);
  GameState CurrentGameState() const { return gameState_; }
  void SetStartupState() override { SetGameState(GameState::Startup); }
  void PlayConfirmSound() override { PlaySound(Sound::btn_confirm); }

  void RegisterWorldCamera(IWorldCamera& camera);
  void UnregisterWorldCamera();
  // 0 while no world camera is registered.
  float GetDistanceToListener(platform::Vector3 position) const;

  // A new item from a generator, a milestone item or the item queue (fromItemQueue: its view).
  void PlayItemSpawnSound(const platform::Object* source, const MergeItem* item, bool fromItemQueue = false);
  void PlayItemSpawnAccentSound(const MergeItem* item);
  void PlayItemMergeSound(const MergeResult* result);
  void PlayItemMoveSound();
  static Sound SpawnSound(int step);
  // The merge sound of tier t in a family of n configs.
  static Sound MergeSound(int tier, std::size_t familySize);

  void UpdateConsumables(int consumables, int completables);
  void ResetConsumablesCounts();

  // Null before Start and when the template did not load.
  IAudioProvider* Provider() const { return provider_.get(); }
  platform::GameObject* FallbackListener() const;

 private:
  void ApplyCurrentAudioSettings();
  void SetMixerFloat(std::string_view parameter, float db);
  void TransitionTo(std::string_view snapshot, float seconds);
  void RenewRewardedVideoListener();
  void RemoveRewardedVideoListener();
  void OnRewardedVideoStatusChanged(const std::string& placement, RewardedVideoStatus status);
  // The sound's group name; none for Sound::none, without a provider, and for a number that is no member
  // (logged once per number).
  const std::string* GroupOf(Sound sound) const;

  std::unique_ptr<EnumToStringCache<Sound>> names_;
  mutable std::set<int> unknownSounds_;
  std::unique_ptr<IAudioProvider> provider_;
  platform::Ptr<platform::GameObject> fallbackListener_;
  IWorldCamera* worldCamera_ = nullptr;
  float smoothedZoom_ = 0;
  const void* previousSpawnSource_ = nullptr;
  int spawnStep_ = 0;
  int previousConsumables_ = std::numeric_limits<int>::max();
  int previousCompletables_ = std::numeric_limits<int>::max();
  float musicPauseTime_ = 20;
  float musicCountdown_ = 20;
  GameState gameState_ = GameState::Init;
  std::size_t rewardedVideoListener_ = 0;
  bool subscribed_ = false;
};

}  // namespace hollin
