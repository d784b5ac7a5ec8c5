#include "economy/ads/ads_tracking_module.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "economy/ads/ads_manager.h"
#include "economy/ads/ads_service.h"
#include "economy/ads/iron_source_ads_provider.h"
#include "frame/log/log.h"
#include "messaging/i_statistics_hook.h"
#include "platform/engine/text/format.h"
#include "platform/sdk/attribution_sdk.h"

namespace hollin {
namespace {

constexpr const char* AD_PLATFORM = "ironSource";
constexpr const char* CURRENCY = "USD";
constexpr int FIRST_WATCHED_MILESTONES[] = {10, 20, 30, 40, 50};

std::string Number(double value) {
  return platform::Format("{0}", value);
}

void Track(std::string_view name, const ITrackingHook::Parameters& parameters = {}) {
  Hook<ITrackingHook>::Get().TrackEvent(name, parameters);
}

const char* StatusName(RewardedVideoStatus status) {
  switch (status) {
    case RewardedVideoStatus::None:
      return "started";
    case RewardedVideoStatus::Completed:
      return "completed";
    case RewardedVideoStatus::Skipped:
      return "skipped";
    case RewardedVideoStatus::Failed:
      return "failed";
  }
  return nullptr;
}

}  // namespace

AdsTrackingModule::~AdsTrackingModule() {
  Deactivate();
}

void AdsTrackingModule::Activate() {
  if (active_) return;
  active_ = true;
  AdsService* ads = AdsService::TryGet();
  adsManager_ = ads != nullptr ? ads->GetAdsManager() : nullptr;
  if (adsManager_ != nullptr) {
    adsManager_->OnRewardedVideoStatusChanged.Add(
        platform::Event<const std::string&, RewardedVideoStatus>::Handler::From(
            this, &AdsTrackingModule::OnStatusChanged));
  }
  statisticsSubscription_ = Hook<IStatisticsHook>::Get().Subscribe(
      AdsService::REWARDED_VIDEOS_WATCHED_STATISTIC,
      [this](int total, int change) { OnRewardedVideosWatched(total, change); });
  adapter_ =
      adsManager_ != nullptr ? dynamic_cast<IronSourceAdsProvider*>(adsManager_->AdsProvider()) : nullptr;
  if (adapter_ != nullptr) {
    adapter_->OnImpressionDataReady.Add(platform::Event<const platform::sdk::ImpressionData&>::Handler::From(
        this, &AdsTrackingModule::OnImpressionDataReady));
  }
}

void AdsTrackingModule::Deactivate() {
  if (!active_) return;
  active_ = false;
  // The manager and the adapter live as long as the ads service, which outlives the modules.
  if (adsManager_ != nullptr) {
    adsManager_->OnRewardedVideoStatusChanged.Remove(
        platform::Event<const std::string&, RewardedVideoStatus>::Handler::From(
            this, &AdsTrackingModule::OnStatusChanged));
  }
  Hook<IStatisticsHook>::Get().Unsubscribe(statisticsSubscription_);
  statisticsSubscription_ = 0;
  if (adapter_ != nullptr) {
    adapter_->OnImpressionDataReady.Remove(
        platform::Event<const platform::sdk::ImpressionData&>::Handler::From(
            this, &AdsTrackingModule::OnImpressionDataReady));
  }
  adsManager_ = nullptr;
  adapter_ = nullptr;
}

void AdsTrackingModule::OnStatusChanged(const std::string& placement, RewardedVideoStatus status) {
  const char* action = StatusName(status);
  if (action == nullptr) {
    Log::Error("Status parsing not defined");
    return;
  }
  const AdPlacementData data =
      adsManager_ != nullptr ? adsManager_->GetPlacementData(placement) : AdPlacementData{};
  Track("adview", {{"placement", placement},
                   {"action", action},
                   {"rewardid", data.RewardName},
                   {"rewardamount", std::to_string(data.RewardAmount)}});
}

void AdsTrackingModule::OnRewardedVideosWatched(int total, int /*change*/) {
  const ITrackingHook::Parameters count = {{"totalrewardedadswatchedcount", std::to_string(total)}};
  if (total % REWARDED_ADS_WATCHED_FIVE_TRIGGER == 0) Track("rewardedadswatchedfive", count);
  if (total % REWARDED_ADS_WATCHED_EIGHT_TRIGGER == 0) Track("rewardedadswatchedeight", count);
  Track("af_adviewcompleted");
  for (int milestone : FIRST_WATCHED_MILESTONES) {
    if (total == milestone) Track("af_first_rewarded_watched_" + std::to_string(milestone));
  }
}

double AdsTrackingModule::ReportStep() {
  const std::string text = Hook<IRemoteValuesHook>::Get().GetStringValue(REPORT_STEP_KEY);
  double step = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(step) && step > 0)
    return step;
  if (!text.empty()) {
    Log::Error(
        "AdsTrackingModule: the remote value '{0}' is '{1}', not a number above 0; revenue is reported in "
        "steps of {2}",
        REPORT_STEP_KEY, text, DEFAULT_REPORT_STEP);
  }
  return DEFAULT_REPORT_STEP;
}

void AdsTrackingModule::OnImpressionDataReady(const platform::sdk::ImpressionData& data) {
  if (!std::isfinite(data.revenue) || data.revenue <= 0) return;
  const ITrackingHook::Parameters impression = {
      {"ad_platform", AD_PLATFORM},        {"ad_source", data.adNetwork}, {"ad_format", data.adUnit},
      {"ad_unit_name", data.instanceName}, {"currency", CURRENCY},        {"value", Number(data.revenue)}};
  Track("ad_impression", impression);
  Track("custom_ad_impression", impression);

  if (!std::isfinite(data.lifetimeRevenue) || data.lifetimeRevenue <= 0) return;
  const double step = ReportStep();
  if (std::floor((data.lifetimeRevenue - data.revenue) / step) >= std::floor(data.lifetimeRevenue / step))
    return;
  const std::string stepText = Number(step);
  Track("custom_grouped_ad_impression", {{"ad_platform", AD_PLATFORM},
                                         {"ad_source", "No ad_network"},
                                         {"ad_format", "No ad_unit"},
                                         {"ad_unit_name", "No instance_name"},
                                         {"currency", CURRENCY},
                                         {"value", stepText}});
  platform::sdk::AttributionSdk::SendEvent("custom_grouped_ad_impression",
                                           {{"af_currency", CURRENCY}, {"af_revenue", stepText}});
  platform::sdk::AttributionSdk::SendEvent("custom_grouped_ad_impression_negative",
                                           {{"af_currency", CURRENCY}, {"af_revenue", "-" + stepText}});
}

}  // namespace hollin
