#pragma once
// Named features ("Shop", "AllowDailyMissions", "CityHud", "IAPEnabled", "Survey", "RatingPopup")
// that the game switches on for the player, kept in the save.
//
// The saved record belongs to the save document: the save-data service hands it over with SetData
// after loading, and the service changes it in place. Until then a fresh player's empty set is used.
// The conditions that switch features on call SetFeatureEnabled.

#include <string>
#include <string_view>

#include "frame/features/feature_data.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/event.h"

namespace hollin {

class FeatureService : public AbstractService<FeatureService> {
 public:
  // (feature name, enabled)
  using FeatureStateChangedEvent = platform::Event<const std::string&, bool>;

  // Whether the saved set holds the feature.
  bool IsFeatureEnabled(std::string_view featureName) const;
  bool HasFeature(std::string_view featureName) const { return IsFeatureEnabled(featureName); }

  // Switches a feature on or off; raises OnFeatureStateChanged only when that changes the set.
  void SetFeatureEnabled(const std::string& featureName, bool enabled);

  // Works on the save's record from now on; null goes back to a fresh empty set.
  void SetData(FeatureData* data);
  const FeatureData& Data() const { return *data_; }

  FeatureStateChangedEvent OnFeatureStateChanged;

  void Dispose() override;

 private:
  FeatureData fresh_;
  FeatureData* data_ = &fresh_;
};

}  // namespace hollin
