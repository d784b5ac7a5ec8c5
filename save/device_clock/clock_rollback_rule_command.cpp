/*
 * Execute measures how far the current time lies from the UTC mark the save was loaded with. Too
 * far behind, it tracks an event and restarts the game, unless a stored preference shows that it
 * has already done so; a pass without a rollback deletes that preference.
 */
#include "save/device_clock/clock_rollback_rule_command.h"

#include <string>
#include <utility>

#include "frame/boot/boot_scene_controller.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/player_prefs.h"
#include "save/game_data/game_data_service.h"

namespace hollin {
namespace {

std::function<void()>& ReloadAction() {
  static std::function<void()> reload;
  return reload;
}

}  // namespace

void ClockRollbackRuleCommand::SetReloadAction(std::function<void()> reload) {
  ReloadAction() = std::move(reload);
}

void ClockRollbackRuleCommand::Execute() {
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  const GameDataService* gameData = GameDataService::TryGet();
  // With the server's time the device clock does not matter; a new player has no last save to compare.
  if (time == nullptr || gameData == nullptr || time->IsTimeReliable() ||
      gameData->GameDataUtcMarkOnLoading() < 1) {
    platform::PlayerPrefs::DeleteKey(RELOADED_PREF_KEY);
    return;
  }
  // Negative when the clock is behind: with a mark of 10000, a clock at 9700 gives -300 and
  // passes, while 9699 gives -301 and counts as turned back.
  const int64_t shift = time->GetTime().ToUnixTimeSeconds() - gameData->GameDataUtcMarkOnLoading();
  if (shift >= -TOLERANCE_SECONDS) {
    platform::PlayerPrefs::DeleteKey(RELOADED_PREF_KEY);
    return;
  }
  Hook<ITrackingHook>::Get().TrackEvent(DETECTED_EVENT,
                                        {{std::string(SHIFT_PARAMETER), std::to_string(shift)}});
  if (platform::PlayerPrefs::GetInt(RELOADED_PREF_KEY, 0) == 1) {
    Log::Warning("The device clock is still behind the last save after a reload; playing on");
    return;
  }
  // Stored before the reload, because the next pass has to find it or it would reload again.
  platform::PlayerPrefs::SetInt(RELOADED_PREF_KEY, 1);
  platform::PlayerPrefs::Save();
  if (ReloadAction()) {
    ReloadAction()();
  } else {
    BootSceneController::Reload();
  }
}

}  // namespace hollin
