#pragma once
// The rewarded-video provider over the ads SDK (platform/sdk/rewarded_sdk.h). Every SDK callback only
// queues an action on the provider's MainThreadRelay; the actions run on the main thread in arrival
// order, and none runs once the provider is disposed.
//
// One show at a time; a show request ends as one AdShowResult with bounded waits: the video must open
// within 15 s, the outcome must come within 180 s of the request (a silent SDK must not hold the game),
// a skip waits 3 s for a late reward, and a reward waits for the close. A show that opened and closed
// without a reported failure counts as completed when at least 10 s (rounded, halves to even) passed
// from the request to its end. Completed shows are recorded in the limits. Disposal ends the waits for
// the open, the late reward and the close at once.

#include <memory>
#include <optional>
#include <string>

#include "economy/ads/i_ads_provider.h"
#include "economy/ads/limited_ads_manager.h"
#include "economy/ads/main_thread_relay.h"
#include "platform/async/cancellation.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/ptr.h"
#include "platform/sdk/rewarded_sdk.h"

namespace hollin {

class IronSourceAdsProvider final : public AdsProviderBase {
 public:
  static constexpr int MAX_VIDEO_START_DELAY_SECONDS = 15;
  static constexpr int SECONDS_TO_WAIT_FOR_SUCCESS_RESPONSE_AFTER_VIDEO_ENDED = 3;
  static constexpr int SECONDS_ON_VIDEO_TO_FORCE_GRANT_REWARD = 10;
  static constexpr int MAX_VIDEO_OUTCOME_SECONDS = 180;

  IronSourceAdsProvider(std::string appKey, std::string userId, LimitedAdsManager& limits);
  ~IronSourceAdsProvider() override;

  void Init() override;
  void CollectSensitiveData(bool consent) override;
  platform::async::Task<AdShowResult> ShowRewarded(std::string placement) override;
  AdAvailability GetRewardedAvailability(const std::string& placement) override;
  AdPlacementData GetPlacementData(const std::string& placement) override;
  void Dispose() override;

  // The loaded video's expected revenue; 0 without one.
  double GetRewardedRevenue() const;

  platform::Event<const platform::sdk::ImpressionData&> OnImpressionDataReady;

 private:
  void Subscribe();
  void Unsubscribe();
  // The SDK's events with this provider's handlers, in subscription order.
  template <class F>
  void ForEachSubscription(F apply) {
    platform::sdk::RewardedSdk& sdk = platform::sdk::RewardedSdk::Get();
    apply(sdk.OnClosed, onClosed_);
    apply(sdk.OnAvailable, onAvailable_);
    apply(sdk.OnUnavailable, onUnavailable_);
    apply(sdk.OnRewarded, onRewarded_);
    apply(sdk.OnShowFailed, onShowFailed_);
    apply(sdk.OnOpened, onOpened_);
    apply(sdk.OnImpressionDataReady, onImpression_);
  }
  void OnAppPause(bool paused);
  platform::async::Task<AdShowResult> RunShow(std::shared_ptr<AdShowResult> show);

  std::string appKey_;
  std::string userId_;
  LimitedAdsManager& limitedAdsManager_;
  platform::async::CancellationTokenSource providerLifetimeCts_;
  std::shared_ptr<MainThreadRelay::Queue> queue_ = std::make_shared<MainThreadRelay::Queue>();
  platform::Ptr<platform::GameObject> relayObject_;
  platform::Ptr<MainThreadRelay> relay_;
  platform::Event<bool>::Handler pauseHandler_;
  bool subscribed_ = false;
  bool disposed_ = false;

  std::shared_ptr<AdShowResult> rewardedShowResult_;
  bool rewardedVideoStarted_ = false;
  bool rewardedVideoClosed_ = false;
  bool rewardedVideoShowFailed_ = false;
  std::optional<platform::sdk::AdInfo> lastAdInfo_;

  // The SDK handlers, kept to be removed.
  platform::sdk::SdkEvent<>::Handler onClosed_;
  platform::sdk::SdkEvent<platform::sdk::AdInfo>::Handler onAvailable_;
  platform::sdk::SdkEvent<>::Handler onUnavailable_;
  platform::sdk::SdkEvent<platform::sdk::Placement, platform::sdk::AdInfo>::Handler onRewarded_;
  platform::sdk::SdkEvent<int, std::string>::Handler onShowFailed_;
  platform::sdk::SdkEvent<>::Handler onOpened_;
  platform::sdk::SdkEvent<platform::sdk::ImpressionData>::Handler onImpression_;
};

}  // namespace hollin
