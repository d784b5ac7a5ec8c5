/*
 * Asks the feature service for the saved state on demand, and while watching takes the new state
 * straight from the change notice.
 */
#include "conditions/feature_matcher.h"

#include "conditions/matcher_record_json.h"
#include "frame/features/feature_service.h"

namespace hollin {

bool FeatureMatcher::Matches() {
  FeatureService* features = features_.Get();
  // Without the service the feature counts as off.
  return features != nullptr && features->HasFeature(featureName);
}

void FeatureMatcher::Initialize() {
  features_.Watch(&FeatureService::OnFeatureStateChanged, this, &FeatureMatcher::OnFeatureStateChanged);
}

void FeatureMatcher::Deinitialize() {
  // Names the same event and handler pair as Initialize, so the two must be changed together.
  features_.Unwatch(&FeatureService::OnFeatureStateChanged, this, &FeatureMatcher::OnFeatureStateChanged);
}

void FeatureMatcher::OnFeatureStateChanged(const std::string& feature, bool enabled) {
  if (feature != featureName) return;
  ReactToNewEvaluationResult(enabled);
}

template class AGameMatcher<FeatureMatcher>;

}  // namespace hollin
