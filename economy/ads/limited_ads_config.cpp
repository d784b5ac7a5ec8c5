/*
 * Finds a placement's limits by scanning in list order; the returned pointer refers into
 * placementSettings and lasts only while that list is unchanged.
 */
#include "economy/ads/limited_ads_config.h"

namespace hollin {

const PlacementSettings* LimitedAdsConfig::GetConfigForPlacementId(std::string_view placementId) const {
  for (const PlacementSettings& settings : placementSettings) {
    if (settings.placementId == placementId) return &settings;
  }
  return nullptr;
}

}  // namespace hollin
