#pragma once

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
