/*
 * Runs one rewarded-video refill as a coroutine: show the video, branch on its result, wait, then
 * add the energy with a sound and a tracking record. FireAndForget starts it detached through
 * RunAlone. The audio and energy services are looked up only after the waits, so no pointer to
 * them is held across a suspension.
 */
#include "economy/energy/refill_energy_for_rewarded_video_command.h"

#include <chrono>
#include <string>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/energy/energy_purchase_helpers.h"
#include "economy/energy/energy_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/utils/task_extensions.h"
#include "platform/async/awaiters.h"
#include "ui/audio/audio_service.h"

namespace hollin {
namespace {

// The shared pointer lives in this coroutine's frame, so the command outlives the suspended
// Execute that runs on it.
platform::async::Task<> RunAlone(std::shared_ptr<RefillEnergyForRewardedVideoCommand> command) {
  co_await command->Execute({});
}

}  // namespace

void RefillEnergyForRewardedVideoCommand::FireAndForget() {
  SafeFireAndForget(RunAlone(std::make_shared<RefillEnergyForRewardedVideoCommand>()));
}

platform::async::Task<> RefillEnergyForRewardedVideoCommand::Execute(
    platform::async::CancellationToken token) {
  IRewardedVideoAvailabilityHook& ads = Hook<IRewardedVideoAvailabilityHook>::Get();
  AdShowResult result;
  {
    // The block closes before the result is examined, so the spinner is gone by the time the fail
    // popup opens or the delivery delay runs.
    SpinnerShown spinner;
    result = co_await ads.ShowRewarded(PLACEMENT);
  }
  if (result.Result != RewardedVideoStatus::Completed) {
    ads.ShowRewardedVideoFailPopup(result.Result, nullptr);
    co_return;
  }
  co_await platform::async::Delay(std::chrono::milliseconds(DELIVERY_DELAY_MS),
                                  platform::async::DelayType::DeltaTime, platform::Timing::Update, token);
  // The reward the show confirmed, else what the network configured for the placement.
  const int amount = result.PlacementData.RewardAmount > 0 ? result.PlacementData.RewardAmount
                                                           : EnergyPlacementData(PLACEMENT).RewardAmount;
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::accent_energy_collect);
  if (EnergyService* energy = EnergyService::TryGet()) energy->Add(amount, HudScreenCentre());
  // An amount of 25 gives "energy_25", which is passed for both name arguments.
  const std::string item = "energy_" + std::to_string(amount);
  TrackItemPurchase(item, 1, "rewardedvideo", item, amount);
}

}  // namespace hollin
