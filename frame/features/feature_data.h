#pragma once
// The feature service's saved record: the names of the features switched on, in the order they were
// switched on. It belongs to the save document; FeatureService changes it in place once handed it.

#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

// The saved set of features the player has switched on, in the order they were switched on.
struct FeatureData {
  std::vector<std::string> enabledFeatures;
  PLATFORM_RECORD(FeatureData, enabledFeatures)
};

}  // namespace hollin
