/*
 * Decides whether a placement may offer a video, from the configured limits and the saved history
 * of completed ones. The history belongs to the caller and is changed in place: the constructor
 * drops old entries and SetAdPlacementWatched appends new ones. The cap check only reads it.
 */
#include "economy/ads/limited_ads_manager.h"

#include <algorithm>
#include <cstdint>

#include "frame/time/time_provider_static.h"

namespace hollin {

LimitedAdsManager::LimitedAdsManager(const ILimitedAdsConfig& config, LimitedAdsData& data,
                                     LimitedAdsPlayerData playerData)
    : config_(config), data_(data), playerData_(playerData) {
  const int64_t oldest = Now().ToUnixTimeSeconds() - config_.ImpressionsHistoryLifetime();
  // An entry exactly as old as the lifetime is kept. Pruning happens only here, not while the game
  // runs.
  std::erase_if(data_.impressionsHistory,
                [oldest](const ImpressionData& entry) { return entry.timestamp < oldest; });
}

platform::DateTimeOffset LimitedAdsManager::Now() {
  return TimeProviderStatic::Get().GetTime();
}

bool LimitedAdsManager::IsRewardedVideoPlacementCapped(std::string_view placementId) const {
  const PlacementSettings* settings = config_.GetConfigForPlacementId(placementId);
  if (settings == nullptr) return false;
  const platform::DateTimeOffset now = Now();

  if (settings->availableAfterHoursOfInstall > 0) {
    // A 32-bit count of seconds, as designed; integer division drops the remainder toward zero.
    const auto age = static_cast<int32_t>(now.ToUnixTimeSeconds() - playerData_.PlayerDataCreationTimestamp);
    // With a limit of 2 hours, an age of 7199 s gives 1 and is capped, while 7200 s gives 2 and
    // passes.
    if (age / 3600 < settings->availableAfterHoursOfInstall) return true;
  }
  if (settings->adsPacingMinutes > 0 &&
      GetTimeFromLastImpression(placementId).TotalMinutes() < settings->adsPacingMinutes) {
    return true;
  }
  if (settings->adsLimit > 0) {
    // The day starts at midnight in the offset of the current time, not in UTC.
    const platform::DateTimeOffset dayStart{now.dateTime.Date(), now.offset};
    if (CountPlacementImpressions(placementId, now - dayStart) >= settings->adsLimit) return true;
  }
  return false;
}

void LimitedAdsManager::SetAdPlacementWatched(const std::string& placementId) {
  // Appending keeps the newest entry last, which the backward search in GetTimeFromLastImpression
  // relies on.
  data_.impressionsHistory.push_back(ImpressionData{placementId, Now().ToUnixTimeSeconds()});
}

int LimitedAdsManager::CountPlacementImpressions(std::string_view placementId,
                                                 platform::TimeSpan span) const {
  const platform::DateTimeOffset now = Now();
  // A span reaching before the calendar's start counts every entry.
  const bool all = span.ticks >= now.UtcDateTime().ticks;
  const int64_t from = all ? INT64_MIN : (now - span).ToUnixTimeSeconds();
  return static_cast<int>(std::ranges::count_if(data_.impressionsHistory, [&](const ImpressionData& entry) {
    return entry.placementId == placementId && entry.timestamp >= from;
  }));
}

platform::TimeSpan LimitedAdsManager::GetTimeFromLastImpression(std::string_view placementId) const {
  const auto last =
      std::ranges::find_if(data_.impressionsHistory.rbegin(), data_.impressionsHistory.rend(),
                           [&](const ImpressionData& entry) { return entry.placementId == placementId; });
  // Without a usable entry the largest span is returned, so the pacing check lets a first video
  // through.
  if (last == data_.impressionsHistory.rend() || last->timestamp <= 0) return platform::TimeSpan::MaxValue;
  return Now() - platform::DateTimeOffset::FromUnixTimeSeconds(last->timestamp);
}

}  // namespace hollin
