#pragma once
// The saved history of completed rewarded videos (record "limitedAdsData"), oldest first, and the
// install moment the install-age limit counts from.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct ImpressionData {
  std::string placementId;
  // Unix seconds.
  int64_t timestamp = 0;

  PLATFORM_RECORD(ImpressionData, placementId, timestamp)
};

struct LimitedAdsData {
  std::vector<ImpressionData> impressionsHistory;

  PLATFORM_RECORD(LimitedAdsData, impressionsHistory)
};

struct LimitedAdsPlayerData {
  // The save document's creation time in Unix seconds, standing for the install.
  int64_t PlayerDataCreationTimestamp = 0;
};

}  // namespace hollin
