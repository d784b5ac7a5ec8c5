#pragma once
// Turns rewarded-video traffic into analytics while active: "adview" for every status of every show,
// milestone events on the count of completed videos, and, for the SDK adapter's impressions with a
// revenue, the impression events plus revenue in fixed steps (the remote
// "aggregated_ad_revenue_report_step_usd", 0.5 when it is not a number above 0) sent straight to the
// attribution SDK. A Gameplay module, always activated.

#include <cstddef>
#include <string>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "messaging/tracking/a_tracking_module.h"
#include "platform/engine/event.h"
#include "platform/engine/json_record.h"
#include "platform/sdk/rewarded_sdk.h"

namespace hollin {

class AdsManager;
class IronSourceAdsProvider;

class AdsTrackingModule final : public ATrackingModule {
 public:
  static constexpr int REWARDED_ADS_WATCHED_FIVE_TRIGGER = 5;
  static constexpr int REWARDED_ADS_WATCHED_EIGHT_TRIGGER = 8;
  static constexpr const char* REPORT_STEP_KEY = "aggregated_ad_revenue_report_step_usd";
  static constexpr double DEFAULT_REPORT_STEP = 0.5;

  ~AdsTrackingModule() override;

  TrackingModules Context() const override { return TrackingModules::Gameplay; }
  void Activate() override;
  void Deactivate() override;

  PLATFORM_RECORD(AdsTrackingModule, enableLogs)

 private:
  void OnStatusChanged(const std::string& placement, RewardedVideoStatus status);
  void OnRewardedVideosWatched(int total, int change);
  void OnImpressionDataReady(const platform::sdk::ImpressionData& data);
  static double ReportStep();

  AdsManager* adsManager_ = nullptr;
  IronSourceAdsProvider* adapter_ = nullptr;
  std::size_t statisticsSubscription_ = 0;
  bool active_ = false;
};

}  // namespace hollin
