#pragma once
// Answers whether a rewarded-video placement is over one of its limits right now, from the saved
// history of completed videos. The providers ask it for availability and record every completed video
// in it. Times come from TimeProviderStatic (one value per frame, in the player's local offset). The
// history is pruned once, at construction; while the game runs it only grows. Holds references to the
// config and the record, which outlive it (the config service and the save document own them).

#include <string>
#include <string_view>

#include "economy/ads/limited_ads_config.h"
#include "economy/ads/limited_ads_data.h"
#include "platform/engine/date_time.h"

namespace hollin {

class LimitedAdsManager {
 public:
  LimitedAdsManager(const ILimitedAdsConfig& config, LimitedAdsData& data, LimitedAdsPlayerData playerData);

  // Install age first, then pacing, then the day's count; without settings never capped.
  bool IsRewardedVideoPlacementCapped(std::string_view placementId) const;
  void SetAdPlacementWatched(const std::string& placementId);
  // Entries of the placement at or after now − span.
  int CountPlacementImpressions(std::string_view placementId, platform::TimeSpan span) const;
  // From the placement's last entry to now (negative when the clock stands before it); the largest span
  // when there is none or its timestamp is not above 0.
  platform::TimeSpan GetTimeFromLastImpression(std::string_view placementId) const;

 private:
  static platform::DateTimeOffset Now();

  const ILimitedAdsConfig& config_;
  LimitedAdsData& data_;
  LimitedAdsPlayerData playerData_;
};

}  // namespace hollin
