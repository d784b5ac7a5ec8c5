#include "frame/features/feature_service.h"

#include <algorithm>

namespace hollin {

bool FeatureService::IsFeatureEnabled(std::string_view featureName) const {
  const auto& enabled = data_->enabledFeatures;
  return std::find(enabled.begin(), enabled.end(), featureName) != enabled.end();
}

void FeatureService::SetFeatureEnabled(const std::string& featureName, bool enabled) {
  if (IsFeatureEnabled(featureName) == enabled) return;
  auto& features = data_->enabledFeatures;
  if (enabled) {
    features.push_back(featureName);
  } else {
    features.erase(std::remove(features.begin(), features.end(), featureName), features.end());
  }
  OnFeatureStateChanged.Invoke(featureName, enabled);
}

void FeatureService::SetData(FeatureData* data) {
  data_ = data != nullptr ? data : &fresh_;
}

void FeatureService::Dispose() {
  OnFeatureStateChanged.Clear();
  data_ = &fresh_;
  AbstractService::Dispose();
}

}  // namespace hollin
