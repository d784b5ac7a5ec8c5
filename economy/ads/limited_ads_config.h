#pragma once
// The designer's limits on rewarded videos, per placement: a daily count, a pause between two videos
// and the hours after install before the placement is offered. Each limit applies only above 0.
//
// JSON: {"impressionsHistoryLifetime": 172800,
//        "placementSettings": [{"placementId": "RefillEnergy2", "adsLimit": 5, "adsPacingMinutes": 10,
//                               "availableAfterHoursOfInstall": 0}]}

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct PlacementSettings {
  std::string placementId;
  // Ads watch limit per day, 0 for no limitation.
  int adsLimit = 0;
  // Minimum interval between having ad available in minutes, 0 for no pacing.
  int adsPacingMinutes = 0;
  // Minimum hours since game install until having RV available, 0 for no limitation.
  int availableAfterHoursOfInstall = 0;

  PLATFORM_RECORD(PlacementSettings, placementId, adsLimit, adsPacingMinutes, availableAfterHoursOfInstall)
};

class ILimitedAdsConfig {
 public:
  virtual ~ILimitedAdsConfig() = default;
  // Seconds a saved impression is kept across starts.
  virtual int ImpressionsHistoryLifetime() const = 0;
  // The first settings for exactly this id, or null.
  virtual const PlacementSettings* GetConfigForPlacementId(std::string_view placementId) const = 0;
};

class LimitedAdsConfig final : public platform::ScriptableObject, public ILimitedAdsConfig {
 public:
  int impressionsHistoryLifetime = 172800;
  std::vector<PlacementSettings> placementSettings;

  int ImpressionsHistoryLifetime() const override { return impressionsHistoryLifetime; }
  const PlacementSettings* GetConfigForPlacementId(std::string_view placementId) const override;

  PLATFORM_RECORD(LimitedAdsConfig, impressionsHistoryLifetime, placementSettings)
};

}  // namespace hollin
