/*
 * Plays the game's sounds by enum value and drives the mixer from saved volumes, game state,
 * camera zoom and rewarded video status. Start loads the audio template and creates the provider;
 * until then, or if loading fails, requests quietly do nothing. Play, stop and fade calls pass
 * through GroupOf, which maps a sound to its group name, while mixer changes go through
 * SetMixerFloat and TransitionTo. Update smooths the ambience and restarts the music after a
 * pause. Dispose undoes the registrations that Start and SetGameState made.
 */
#include "ui/audio/audio_service.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "economy/ads/i_rewarded_video_status_hook.h"
#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "frame/services/application_lifecycle.h"
#include "frame/utils/asset_factory.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item.h"
#include "merge_engine/results/merge_result.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_settings.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "ui/audio/audio_configuration.h"
#include "ui/audio/audio_middleware_provider.h"
#include "ui/audio/i_world_camera.h"
#include "ui/audio/sound_names.h"
#include "ui/audio/world_theme_audio_template.h"

namespace hollin {
namespace {

// Volumes under this count as silence in VolumeToDb.
constexpr float MIN_AUDIBLE_VALUE = 0.05f;
constexpr float WORLD_SNAPSHOT_SECONDS = 1;
// Decibels at the far end of each ambience's fade: at zoom 0 the distant one is at -18 and the
// close one at 0, at zoom 1 they are at 0 and -12.
constexpr float DISTANT_AMBIENCE_RANGE_DB = -18;
constexpr float CLOSE_AMBIENCE_RANGE_DB = -12;
constexpr int MERGE_SOUND_STEPS = 20;
constexpr int LAST_MERGE_STEP = 20;

// Relies on the sounds of a series having consecutive numbers in the enum, so new values must not
// be inserted inside a series.
Sound Offset(Sound first, int steps) {
  return static_cast<Sound>(static_cast<int>(first) + steps);
}

}  // namespace

AudioService::AudioService() = default;
AudioService::~AudioService() = default;

platform::async::Task<> AudioService::Start() {
  names_ = std::make_unique<EnumToStringCache<Sound>>();
  const AudioConfiguration& configuration = ConfigService::Get().Load<AudioConfiguration>();
  auto& listener = platform::GameObject::Create(FALLBACK_LISTENER_NAME);
  listener.AddComponent<platform::audio::AudioListener>();
  platform::Object::DontDestroyOnLoad(listener);
  fallbackListener_ = &listener;
  // A world camera may have registered before this point; the fallback then starts switched off.
  listener.SetActive(worldCamera_ == nullptr);

  // Named locals: temporaries inside a co_await expression are not safe with every compiler we use.
  const platform::AssetReference reference{DEFAULT_AUDIO_TEMPLATE};
  const WorldThemeAudioTemplate* audioTemplate = nullptr;
  std::string failure;
  // A failed load is caught here so that the rest of Start still runs and the game goes on without
  // sound.
  try {
    platform::async::Task<WorldThemeAudioTemplate*> load =
        AssetFactory::LoadAssetAsync<WorldThemeAudioTemplate>(reference, true);
    audioTemplate = co_await load;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (audioTemplate != nullptr) {
    provider_ = std::make_unique<AudioMiddlewareProvider>(*audioTemplate);
  } else {
    Log::Error("The audio template {0} did not load, the game plays without sound: {1}",
               std::string(DEFAULT_AUDIO_TEMPLATE), failure);
  }

  // The 0 is ignored: with initializing set, the saved volume is read and applied. This has to
  // follow the creation of the provider, since without one there is no mixer to set.
  ChangeAudioValue(0, MUSIC_SETTING_KEY, MUSIC_VOLUME, true);
  ChangeAudioValue(0, SOUND_SETTING_KEY, SFX_VOLUME, true);
  musicPauseTime_ = musicCountdown_ = configuration.pauseSecondsBetweenMusic;

  platform::audio::AudioSettings::OnAudioConfigurationChanged +=
      platform::Delegate<void()>::From(this, &AudioService::ApplyCurrentAudioSettings);
  ApplicationLifecycle::OnApplicationBecomesActive +=
      platform::Delegate<void()>::From(this, &AudioService::ApplyCurrentAudioSettings);
  // Lets Dispose tell whether Start got as far as subscribing.
  subscribed_ = true;
  Hook<IAudioStateHook>::Set(this);
}

void AudioService::Update() {
  if (worldCamera_ != nullptr) {
    // Closes a share of the gap proportional to the frame time: 0.016 s closes 3.2% of it. The cap
    // at 1 keeps a frame longer than half a second from overshooting the target zoom. Unscaled
    // time keeps the smoothing going while game time is stopped.
    const float factor = std::min(2 * platform::Time::unscaledDeltaTime, 1.0f);
    smoothedZoom_ += (worldCamera_->NormalizedZoom() - smoothedZoom_) * factor;
    SetMixerFloat(DISTANT_AMBIENCE_VOLUME, (1 - smoothedZoom_) * DISTANT_AMBIENCE_RANGE_DB);
    SetMixerFloat(CLOSE_AMBIENCE_VOLUME, smoothedZoom_ * CLOSE_AMBIENCE_RANGE_DB);
  }

  const bool musicState = gameState_ == GameState::World || gameState_ == GameState::MergeBoard;
  // The countdown runs only in silence and in scaled game time, so it holds still while the time
  // scale is 0.
  if (musicState && !IsSoundPlaying(Sound::mus_soothing_intro) && !IsSoundPlaying(Sound::mus_sparse_bg)) {
    musicCountdown_ -= platform::Time::deltaTime;
    if (musicCountdown_ <= 0) {
      PlaySound(Sound::mus_sparse_bg);
      musicCountdown_ = musicPauseTime_;
    }
  } else {
    // Keeps the countdown full while music plays or another state is active, so the pause is
    // measured from the end of the last track.
    musicCountdown_ = musicPauseTime_;
  }
}

// Sounds are stopped before the instance is cleared, because afterwards the provider has nothing
// left to stop. The provider object itself stays, and later calls through it do nothing.
void AudioService::Dispose() {
  if (provider_ != nullptr) {
    provider_->StopAllSounds();
    provider_->ClearAudioInstance();
  }
  RemoveRewardedVideoListener();
  if (subscribed_) {
    platform::audio::AudioSettings::OnAudioConfigurationChanged -=
        platform::Delegate<void()>::From(this, &AudioService::ApplyCurrentAudioSettings);
    ApplicationLifecycle::OnApplicationBecomesActive -=
        platform::Delegate<void()>::From(this, &AudioService::ApplyCurrentAudioSettings);
    subscribed_ = false;
  }
  Hook<IAudioStateHook>::ResetIf(this);
  if (platform::GameObject* listener = fallbackListener_.get()) platform::Object::Destroy(listener);
  fallbackListener_.reset();
  IService::Dispose();
}

// Returns null for a sound that cannot be played. A result that isn't null also proves that
// provider_ is set, which is why the callers use it without a check. The pointer leads into names_
// and must not outlive it.
const std::string* AudioService::GroupOf(Sound sound) const {
  if (sound == Sound::none || provider_ == nullptr || names_ == nullptr) return nullptr;
  try {
    // Throws out_of_range for a number without a name. The set of unknown numbers then limits the
    // log to one error for each, however often it is requested.
    return &(*names_)[sound];
  } catch (const std::out_of_range&) {
    // Configs store sound numbers: one the game does not know plays nothing instead of failing the caller.
    if (unknownSounds_.insert(static_cast<int>(sound)).second)
      Log::Error("Unknown sound number {0}: it plays nothing", static_cast<int>(sound));
    return nullptr;
  }
}

PlayAudioTrackResult AudioService::PlaySound(Sound sound, float volume, std::optional<float> pitch) {
  const std::string* group = GroupOf(sound);
  return group != nullptr ? provider_->PlaySound(*group, volume, pitch) : PlayAudioTrackResult{};
}

PlayAudioTrackResult AudioService::PlaySoundFollowTransform(Sound sound, platform::Transform& transform) {
  const std::string* group = GroupOf(sound);
  return group != nullptr ? provider_->PlaySoundFollowTransform(*group, transform) : PlayAudioTrackResult{};
}

bool AudioService::IsSoundPlaying(Sound sound) const {
  const std::string* group = GroupOf(sound);
  return group != nullptr && provider_->IsSoundPlaying(*group);
}

void AudioService::StopSound(Sound sound) {
  if (const std::string* group = GroupOf(sound)) provider_->StopSound(*group);
}

void AudioService::FadeOutSound(Sound sound, float seconds) {
  if (const std::string* group = GroupOf(sound)) provider_->FadeOutSound(*group, seconds);
}

// With initializing set, value is ignored and the saved setting is read, 1 if there is none.
// Otherwise value is clamped and saved. Either way the mixer gets the result in decibels.
void AudioService::ChangeAudioValue(float value, std::string_view key, std::string_view parameter,
                                    bool initializing) {
  if (initializing) {
    value = StoredVolume(platform::PlayerPrefs::GetFloat(key, 1));
  } else {
    value = StoredVolume(value);
    platform::PlayerPrefs::SetFloat(key, value);
  }
  SetMixerFloat(parameter, VolumeToDb(value));
}

float AudioService::StoredVolume(float value) {
  // Clamping would let NaN through, because every comparison with it is false.
  if (std::isnan(value)) return 1;
  return std::clamp(value, 0.0f, 1.0f);
}

// Linear from 0 dB at volume 1 to -19 dB at 0.05, with 0.5 giving -10 dB; anything lower jumps to
// SILENT_DB.
float AudioService::VolumeToDb(float value) {
  value = StoredVolume(value);
  return value < MIN_AUDIBLE_VALUE ? SILENT_DB : (1 - value) * -20;
}

// Setting the current state again does nothing, so snapshots and sounds aren't restarted.
// gameState_ changes only at the end, after the work for the new state.
void AudioService::SetGameState(GameState state) {
  if (state == gameState_) return;
  const GameState previous = gameState_;
  switch (state) {
    case GameState::Init:
      TransitionTo(SNAPSHOT_INIT, 0);
      if (provider_ != nullptr) provider_->StopAllSounds();
      break;
    case GameState::Startup:
      TransitionTo(SNAPSHOT_STARTUP, 0);
      StopSound(Sound::amb_rural_loop_distant);
      StopSound(Sound::mus_sparse_bg);
      StopSound(Sound::mus_soothing_intro);
      break;
    case GameState::World:
      TransitionTo(SNAPSHOT_WORLD, WORLD_SNAPSHOT_SECONDS);
      // Coming back from the merge board leaves the ambience and music as they are; only leaving
      // Startup begins them.
      if (previous == GameState::Startup) {
        PlaySound(Sound::amb_rural_loop_distant);
        PlaySound(Sound::mus_soothing_intro);
      }
      RenewRewardedVideoListener();
      break;
    case GameState::MergeBoard:
      TransitionTo(SNAPSHOT_MERGE_BOARD, WORLD_SNAPSHOT_SECONDS);
      RenewRewardedVideoListener();
      break;
  }
  gameState_ = state;
}

// The fallback listener is on exactly while no camera is registered. The camera is kept by address
// and read on every Update, so it has to be unregistered before it is destroyed.
void AudioService::RegisterWorldCamera(IWorldCamera& camera) {
  if (platform::GameObject* listener = fallbackListener_.get()) listener->SetActive(false);
  worldCamera_ = &camera;
}

void AudioService::UnregisterWorldCamera() {
  if (platform::GameObject* listener = fallbackListener_.get()) listener->SetActive(true);
  worldCamera_ = nullptr;
}

float AudioService::GetDistanceToListener(platform::Vector3 position) const {
  // Without a camera every position counts as being at the listener.
  if (worldCamera_ == nullptr) return 0;
  return platform::Vector3::Distance(position, worldCamera_->Position());
}

void AudioService::PlayItemSpawnSound(const platform::Object* source, const MergeItem* item,
                                      bool fromItemQueue) {
  // Spawns in a row from the same source climb one step each: 0, 1, 2 and so on up to
  // LAST_SPAWN_STEP. Another source starts again at 0. The null check matters because merges and
  // moves reset the previous source to null, which a null source would otherwise match.
  spawnStep_ =
      source != nullptr && source == previousSpawnSource_ ? std::min(spawnStep_ + 1, LAST_SPAWN_STEP) : 0;
  previousSpawnSource_ = source;
  PlaySound(SpawnSound(spawnStep_));
  if (fromItemQueue) PlaySound(Sound::tile_spawn_whoosh);
  PlayItemSpawnAccentSound(item);
}

// Plays the extra sound that the item's config names; items without a MergeItemConfig, or with no
// accent, add nothing.
void AudioService::PlayItemSpawnAccentSound(const MergeItem* item) {
  if (item == nullptr) return;
  const auto* config = dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
  if (config == nullptr) return;
  const Sound accent = SoundFromName(config->spawnAccentSound, config->name(), "spawnAccentSound");
  if (accent != Sound::none) PlaySound(accent);
}

void AudioService::PlayItemMergeSound(const MergeResult* result) {
  if (result == nullptr || result->ResultItem() == nullptr) return;
  // A merge ends the run of spawn steps, even when its state turns out not to be Merged and no
  // sound follows.
  previousSpawnSource_ = nullptr;
  if (result->State() != MergeResult::MergeState::Merged) return;
  const MergeItem& item = *result->ResultItem();
  // Stays 0 when the item service isn't there, which MergeSound handles.
  std::size_t familySize = 0;
  if (MergeItemService* items = MergeItemService::TryGet())
    familySize = items->GetItemsOfFamily(item.Family()).size();
  PlaySound(MergeSound(item.Tier(), familySize));
  PlayItemSpawnAccentSound(&item);
}

void AudioService::PlayItemMoveSound() {
  previousSpawnSource_ = nullptr;
  PlaySound(Sound::tile_move);
}

Sound AudioService::SpawnSound(int step) {
  return Offset(Sound::tile_spawn_t01, std::clamp(step, 0, LAST_SPAWN_STEP));
}

Sound AudioService::MergeSound(int tier, std::size_t familySize) {
  // Avoids a division by zero: with no known family the merge gets the highest sound.
  if (familySize == 0) return Sound::tile_merge_t21;
  // Spreads a family of any size over the sounds, tiers counting from 0. In a family of 5, tier 0
  // gives 1/5 * 20 = step 4 and tier 4 gives step 20, the last. Clamping before the cast keeps the
  // number within int.
  const double step = std::floor((tier + 1.0) / static_cast<double>(familySize) * MERGE_SOUND_STEPS);
  // Tiers above the family's last config (and negative ones) stay within the merge sounds.
  return Offset(Sound::tile_merge_t01, static_cast<int>(std::clamp(step, 0.0, double{LAST_MERGE_STEP})));
}

// Only a rise in a count makes a sound, and a rise in completables hides one in consumables. The
// consumable sound follows the new total, not the increase: 1, 2 and 3 or more pick the first,
// second and third sound. Both counts are stored even when nothing plays.
void AudioService::UpdateConsumables(int consumables, int completables) {
  if (completables > previousCompletables_) {
    PlaySound(Sound::mus_reward_mission_collectable);
  } else if (consumables > previousConsumables_) {
    PlaySound(Offset(Sound::mus_reward_mission_t01, std::clamp(consumables - 1, 0, 2)));
  }
  previousConsumables_ = consumables;
  previousCompletables_ = completables;
}

void AudioService::ResetConsumablesCounts() {
  // No count can exceed the maximum, so the next UpdateConsumables plays nothing and only sets the
  // new baseline.
  previousConsumables_ = std::numeric_limits<int>::max();
  previousCompletables_ = std::numeric_limits<int>::max();
}

platform::GameObject* AudioService::FallbackListener() const {
  return fallbackListener_.get();
}

// Puts the saved volumes back on the mixer after the audio device configuration changed, the
// application became active again or a video status lifted the mute.
void AudioService::ApplyCurrentAudioSettings() {
  ChangeAudioValue(0, MUSIC_SETTING_KEY, MUSIC_VOLUME, true);
  ChangeAudioValue(0, SOUND_SETTING_KEY, SFX_VOLUME, true);
}

void AudioService::SetMixerFloat(std::string_view parameter, float db) {
  if (provider_ == nullptr) return;
  if (platform::audio::AudioMixer* mixer = provider_->AudioMixer()) mixer->SetFloat(parameter, db);
}

void AudioService::TransitionTo(std::string_view snapshot, float seconds) {
  if (provider_ == nullptr) return;
  if (platform::audio::AudioMixer* mixer = provider_->AudioMixer())
    mixer->TransitionToSnapshot(snapshot, seconds);
}

void AudioService::RenewRewardedVideoListener() {
  if (!Hook<IRewardedVideoStatusHook>::IsSet()) return;
  // Entering World or MergeBoard again would otherwise add a second listener.
  RemoveRewardedVideoListener();
  // The callback holds this, so Dispose has to remove it before the service goes away.
  rewardedVideoListener_ = Hook<IRewardedVideoStatusHook>::Get().AddStatusListener(
      [this](const std::string& placement, RewardedVideoStatus status) {
        OnRewardedVideoStatusChanged(placement, status);
      });
}

void AudioService::RemoveRewardedVideoListener() {
  // 0 stands for no listener, which makes repeated calls harmless and leaves the hook untouched
  // when nothing was registered.
  if (rewardedVideoListener_ == 0) return;
  Hook<IRewardedVideoStatusHook>::Get().RemoveStatusListener(rewardedVideoListener_);
  rewardedVideoListener_ = 0;
}

void AudioService::OnRewardedVideoStatusChanged(const std::string& /*placement*/,
                                                RewardedVideoStatus status) {
  // The mute goes straight to the mixer and leaves the saved settings alone, so any other status
  // can restore the player's volumes from them.
  if (status == RewardedVideoStatus::None) {
    SetMixerFloat(MUSIC_VOLUME, SILENT_DB);
    SetMixerFloat(SFX_VOLUME, SILENT_DB);
  } else {
    ApplyCurrentAudioSettings();
  }
}

}  // namespace hollin
