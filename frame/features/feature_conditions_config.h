#pragma once
// Which features switch on by themselves, and when: for each listed feature a condition group. When the
// game has loaded, the feature service watches the group of every listed feature that is not on yet and
// switches the feature on the first time the group holds; a feature once on stays on.

#include <memory>
#include <string>
#include <vector>

#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct FeatureCondition {
  std::string featureName;
  // Usually a GroupMatcher: {"$type": "GroupMatcher", "evaluationType": 1, "matchers": [...]}.
  std::shared_ptr<IReactiveMatcher> groupMatcher;
  PLATFORM_RECORD(FeatureCondition, featureName, groupMatcher)
};

class FeatureConditionsConfig : public platform::ScriptableObject {
 public:
  std::vector<FeatureCondition> features;
  PLATFORM_RECORD(FeatureConditionsConfig, features)
};

}  // namespace hollin
