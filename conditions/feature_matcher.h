#pragma once
// Holds while the feature `featureName` is switched on. A switch of that feature is taken as the answer
// at once, without reading the saved list.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class FeatureService;

class FeatureMatcher final : public AGameMatcher<FeatureMatcher>, public IGameDataMatcher {
 public:
  FeatureMatcher() = default;
  FeatureMatcher(const FeatureMatcher&) = default;
  ~FeatureMatcher() override { ReleaseWatching(); }

  std::string featureName;
  PLATFORM_RECORD(FeatureMatcher, featureName)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { features_.Reset(); }

 private:
  void OnFeatureStateChanged(const std::string& feature, bool enabled);

  MatcherService<FeatureService> features_;
};

}  // namespace hollin
