/*
 * Turns the SDK's separate callbacks into one awaited result per show. Init creates the relay and
 * subscribes; from then on the queued callback actions write the show flags and the shared
 * AdShowResult, while RunShow polls the same state through a chain of waits. ShowRewarded is the
 * gate that admits a show, and RunShow opens it again at the end. Dispose cancels the lifetime
 * token, removes the handlers and closes the queue.
 */
#include "economy/ads/iron_source_ads_provider.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "economy/ads/cancel_after.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/async/awaiters.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace hollin {
namespace {

using platform::async::CancellationToken;
using platform::async::Task;
using platform::sdk::RewardedSdk;

// Rounds up to whole milliseconds so that a wait is not cut short: 2.0001 s becomes 2001 ms.
std::chrono::milliseconds Seconds(double seconds) {
  return std::chrono::milliseconds(static_cast<int64_t>(std::ceil(seconds * 1000)));
}

// Ends at the routine token's cancellation, never by throwing, so a time-out or a disposal just ends it.
Task<> WaitWhileNotCancelled(std::function<bool()> condition, CancellationToken token) {
  return platform::async::WaitWhile(
      [condition = std::move(condition), token] { return !token.IsCancellationRequested() && condition(); });
}

}  // namespace

IronSourceAdsProvider::IronSourceAdsProvider(std::string appKey, std::string userId,
                                             LimitedAdsManager& limits)
    : appKey_(std::move(appKey)), userId_(std::move(userId)), limitedAdsManager_(limits) {}

IronSourceAdsProvider::~IronSourceAdsProvider() {
  Dispose();
}

// An exception from any step is logged and goes no further, so the caller is not told. Steps done
// before it stay done, which is why Dispose checks the subscription and the relay separately.
void IronSourceAdsProvider::Init() {
  try {
    RewardedSdk& sdk = RewardedSdk::Get();
    sdk.SetUserId(userId_);
    sdk.Init(appKey_, {std::string(platform::sdk::REWARDED_VIDEO_AD_UNIT)});
    sdk.ShouldTrackNetworkState(true);
    std::weak_ptr<MainThreadRelay::Queue> queue = queue_;
    // The callback holds the queue weakly and does not capture the provider, so it may arrive
    // after the provider is gone; it then finds no queue and does nothing.
    sdk.AdQualityInitialize(appKey_, userId_, [queue](bool ok, std::string error) {
      if (auto target = queue.lock()) {
        target->Enqueue([ok, error = std::move(error)] {
          if (ok) {
            platform::Debug::Log("IronSource ad quality initialised.");
          } else {
            Log::Error("IronSource ad quality initialisation failed: {0}", error);
          }
        });
      }
    });
    sdk.AdQualitySetUserConsent(true);
    relay_ = MainThreadRelay::Create(queue_);
    relayObject_ = &relay_->gameObject();
    // The handler is kept as a member because Dispose must remove the same one.
    pauseHandler_ = platform::Event<bool>::Handler::From(this, &IronSourceAdsProvider::OnAppPause);
    relay_->OnAppPause.Add(pauseHandler_);
    Subscribe();
  } catch (const std::exception& error) {
    Log::Error(std::string("IronSource ads provider initialisation failed: ") + error.what());
  }
}

void IronSourceAdsProvider::Subscribe() {
  // Each callback only queues its action; the queue goes with the provider.
  std::weak_ptr<MainThreadRelay::Queue> weak = queue_;
  // The state below is touched only inside queued actions, not in the SDK's callback itself, so
  // the show flags and the result need no lock.
  auto post = [weak](std::function<void()> action) {
    if (auto queue = weak.lock()) queue->Enqueue(std::move(action));
  };
  onClosed_ = platform::sdk::SdkEvent<>::Handler::FromLambda([this, post] {
    post([this] {
      rewardedVideoClosed_ = true;
      // A close without a known outcome counts as a skip for now. A result already set, such as
      // Completed from an earlier reward, is left alone.
      if (rewardedShowResult_ && rewardedShowResult_->Result == RewardedVideoStatus::None)
        rewardedShowResult_->Result = RewardedVideoStatus::Skipped;
    });
  });
  onAvailable_ = platform::sdk::SdkEvent<platform::sdk::AdInfo>::Handler::FromLambda(
      [this, post](platform::sdk::AdInfo info) {
        post([this, info = std::move(info)] {
          // Stored before the event is raised, so a listener that calls GetRewardedRevenue already
          // reads the new value.
          lastAdInfo_ = info;
          OnRewardedVideoAvailabilityChanged.Invoke(RewardedVideoData{true, info.revenue});
        });
      });
  onUnavailable_ = platform::sdk::SdkEvent<>::Handler::FromLambda([this, post] {
    post([this] {
      lastAdInfo_.reset();
      OnRewardedVideoAvailabilityChanged.Invoke(RewardedVideoData{false, 0});
    });
  });
  onRewarded_ = platform::sdk::SdkEvent<platform::sdk::Placement, platform::sdk::AdInfo>::Handler::FromLambda(
      [this, post](platform::sdk::Placement placement, platform::sdk::AdInfo /*info*/) {
        post([this, placement = std::move(placement)] {
          // A reward for another placement is dropped, and so is one that comes after RunShow has
          // let the show go. PlacementData is filled before the status turns to Completed.
          if (!rewardedShowResult_ || rewardedShowResult_->Placement != placement.name) return;
          rewardedShowResult_->PlacementData = AdPlacementData{placement.rewardName, placement.rewardAmount};
          rewardedShowResult_->Result = RewardedVideoStatus::Completed;
        });
      });
  onShowFailed_ = platform::sdk::SdkEvent<int, std::string>::Handler::FromLambda(
      [this, post](int /*code*/, std::string description) {
        post([this, description = std::move(description)] {
          if (rewardedShowResult_) {
            // Overwrites whatever was there, even Completed, and so ends each wait of RunShow that
            // watches for a failure.
            rewardedShowResult_->Result = RewardedVideoStatus::Failed;
            // Kept apart from Result because RunShow also sets Failed by itself on a time-out;
            // this flag means that the SDK reported the failure, and it rules out the forced
            // grant.
            rewardedVideoShowFailed_ = true;
          }
          Log::Warning("IronSource rewarded video show error: " + description);
        });
      });
  onOpened_ = platform::sdk::SdkEvent<>::Handler::FromLambda(
      [this, post] { post([this] { rewardedVideoStarted_ = true; }); });
  onImpression_ = platform::sdk::SdkEvent<platform::sdk::ImpressionData>::Handler::FromLambda(
      [this, post](platform::sdk::ImpressionData data) {
        post([this, data = std::move(data)] { OnImpressionDataReady.Invoke(data); });
      });
  // The handlers must all be assigned before this point, since the events are given them here. The
  // lambda is generic because each event has its own handler type.
  ForEachSubscription([](auto& event, const auto& handler) { event.Add(handler); });
  subscribed_ = true;
}

void IronSourceAdsProvider::Unsubscribe() {
  // Makes a second call harmless and covers a provider whose Init never reached Subscribe.
  if (!subscribed_) return;
  subscribed_ = false;
  ForEachSubscription([](auto& event, const auto& handler) { event.Remove(handler); });
}

void IronSourceAdsProvider::CollectSensitiveData(bool consent) {
  RewardedSdk::Get().SetConsent(consent);
}

double IronSourceAdsProvider::GetRewardedRevenue() const {
  return lastAdInfo_ ? lastAdInfo_->revenue : 0;
}

AdAvailability IronSourceAdsProvider::GetRewardedAvailability(const std::string& placement) {
  // The SDK is asked first, so a capped placement without a loaded video reports NotAvailable, not
  // the capped value.
  if (!RewardedSdk::Get().IsRewardedVideoAvailable()) return AdAvailability::NotAvailable;
  return limitedAdsManager_.IsRewardedVideoPlacementCapped(placement)
             ? AdAvailability::NotAvailablePlacementCapped
             : AdAvailability::Available;
}

AdPlacementData IronSourceAdsProvider::GetPlacementData(const std::string& placement) {
  const std::optional<platform::sdk::Placement> info = RewardedSdk::Get().GetPlacementInfo(placement);
  if (!info) {
    Log::Warning("IronSource has no info for " + placement + " placement.");
    return {};
  }
  return AdPlacementData{info->rewardName, info->rewardAmount};
}

void IronSourceAdsProvider::OnAppPause(bool paused) {
  RewardedSdk::Get().OnApplicationPause(paused);
}

// An ordinary function, not a coroutine: both checks and the claim on rewardedShowResult_ are done
// before it returns, so a second call straight after the first is refused. A refusal is a finished
// task with Failed, not an exception, and leaves the running show untouched.
Task<AdShowResult> IronSourceAdsProvider::ShowRewarded(std::string placement) {
  if (rewardedShowResult_) {
    Log::Warning(
        "Can't start another IronSource rewarded video while waiting for another rewarded video to complete "
        "(" +
        rewardedShowResult_->Placement + ").");
    return Task<AdShowResult>::FromResult(AdShowResult(std::move(placement), RewardedVideoStatus::Failed));
  }
  if (GetRewardedAvailability(placement) != AdAvailability::Available) {
    Log::Warning("IronSource rewarded video is not available for " + placement + " placement.");
    return Task<AdShowResult>::FromResult(AdShowResult(std::move(placement), RewardedVideoStatus::Failed));
  }
  auto show = std::make_shared<AdShowResult>(std::move(placement));
  // Shared by the callbacks, which write the outcome, and RunShow, which waits for it. While it is
  // set, no other show can start.
  rewardedShowResult_ = show;
  return RunShow(std::move(show));
}

Task<AdShowResult> IronSourceAdsProvider::RunShow(std::shared_ptr<AdShowResult> show) {
  // The flags belong to the provider and still hold the previous show's values, so they are
  // cleared before the SDK is asked to show anything.
  rewardedVideoStarted_ = false;
  rewardedVideoClosed_ = false;
  rewardedVideoShowFailed_ = false;
  const double requestedAt = platform::Time::realtimeSinceStartup;
  const CancellationToken lifetime = providerLifetimeCts_.Token();
  RewardedSdk::Get().ShowRewardedVideo(show->Placement);
  // Each wait is made before it is awaited: no temporaries inside a co_await expression.
  auto waitWhile = [](std::function<bool()> condition) {
    // Makes a factory: the wait is built only when a token is supplied, and each wait gets its own
    // copy of the condition.
    return [condition = std::move(condition)](CancellationToken token) {
      return WaitWhileNotCancelled(condition, token);
    };
  };

  // Also ends when an outcome comes without an open, for instance a show failure reported at once.
  Task<> opening = CancelAfterAsync(
      waitWhile([this, show] { return !rewardedVideoStarted_ && show->Result == RewardedVideoStatus::None; }),
      Seconds(MAX_VIDEO_START_DELAY_SECONDS), lifetime);
  co_await opening;
  // Reached by the time-out and by disposal alike. Setting Failed here makes the later waits end
  // or be passed over, as their conditions no longer hold.
  if (!rewardedVideoStarted_ && show->Result == RewardedVideoStatus::None) {
    show->Result = RewardedVideoStatus::Failed;
    Log::Warning("IronSource SDK did not start rewarded video in {0} seconds.",
                 MAX_VIDEO_START_DELAY_SECONDS);
  }

  // Only an outcome ends this wait, but a silent SDK must not hold the game for ever.
  const double outcomeLeft = MAX_VIDEO_OUTCOME_SECONDS - (platform::Time::realtimeSinceStartup - requestedAt);
  // The limit counts from the request, so time spent on opening is taken off: a video that opened
  // after 4 s has 176 s left.
  Task<> outcome = CancelAfterAsync(waitWhile([show] { return show->Result == RewardedVideoStatus::None; }),
                                    Seconds(outcomeLeft), {});
  co_await outcome;
  if (show->Result == RewardedVideoStatus::None) {
    show->Result = RewardedVideoStatus::Failed;
    Log::Warning("IronSource SDK did not report a rewarded video outcome in {0} seconds.",
                 MAX_VIDEO_OUTCOME_SECONDS);
  }

  // Skipped may only mean that the close overtook the reward. A reward action within the 3 s turns
  // the same shared result into Completed.
  if (show->Result == RewardedVideoStatus::Skipped) {
    // The reward may be reported after the close.
    Task<> lateReward =
        CancelAfterAsync(waitWhile([show] { return show->Result != RewardedVideoStatus::Completed; }),
                         Seconds(SECONDS_TO_WAIT_FOR_SUCCESS_RESPONSE_AFTER_VIDEO_ENDED), lifetime);
    co_await lateReward;
  }
  // Usually entered when the reward came first: the caller then hears of it only after the close.
  // A skip has already seen its close and passes by.
  if (!rewardedVideoClosed_ && show->Result != RewardedVideoStatus::Failed) {
    // A failure reported meanwhile ends the show too: no close follows it.
    Task<> closing = WaitWhileNotCancelled(
        [this, show] { return !rewardedVideoClosed_ && show->Result != RewardedVideoStatus::Failed; },
        lifetime);
    co_await closing;
  }

  // From here on the copy is what counts; the forced grant below changes it and not the shared
  // object.
  AdShowResult result = *show;
  // Released before the task completes, so code resumed by the result can request the next show at
  // once.
  if (rewardedShowResult_ == show) rewardedShowResult_.reset();
  // Covers the whole span from the request, including the opening and any wait for a late reward.
  // Halves go to the even number: 9.5 s gives 10 and passes the threshold, 9.4 s gives 9 and does
  // not.
  const double watched = std::nearbyint(platform::Time::realtimeSinceStartup - requestedAt);
  // Only a video that played to its close without a failure is granted for its time on screen.
  const bool played = rewardedVideoStarted_ && rewardedVideoClosed_ && !rewardedVideoShowFailed_;
  if (watched >= SECONDS_ON_VIDEO_TO_FORCE_GRANT_REWARD && result.Result != RewardedVideoStatus::Completed &&
      played) {
    result.Result = RewardedVideoStatus::Completed;
    // No reward callback supplied the data in this case, so it is looked up; it stays empty if the
    // SDK knows nothing of the placement.
    result.PlacementData = GetPlacementData(result.Placement);
    const ITrackingHook::Parameters parameters = {
        {"adwatchtime", std::to_string(static_cast<int64_t>(watched))}};
    Hook<ITrackingHook>::Get().TrackEvent("adwatchrewardforced", parameters);
  }
  // Tests the copy, so a forced grant uses up the placement's daily count and starts its pause
  // just like a reported one.
  if (result.Result == RewardedVideoStatus::Completed)
    limitedAdsManager_.SetAdPlacementWatched(result.Placement);
  co_return result;
}

void IronSourceAdsProvider::Dispose() {
  // The destructor calls Dispose again after an explicit call, so the second run must do nothing.
  if (disposed_) return;
  disposed_ = true;
  providerLifetimeCts_.Cancel();
  Unsubscribe();
  queue_->Close();
  // Null if Init failed before the relay was created.
  if (MainThreadRelay* relay = relay_.get()) relay->OnAppPause.Remove(pauseHandler_);
  if (platform::GameObject* object = relayObject_.get()) platform::Object::Destroy(object);
  relay_ = nullptr;
  relayObject_ = nullptr;
}

}  // namespace hollin
