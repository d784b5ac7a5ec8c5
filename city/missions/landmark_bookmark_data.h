#pragma once
// The saved bookmark of one landmark: the player pins its mission card.

#include <string>
#include <utility>

#include "platform/engine/json_record.h"

namespace hollin {

class LandmarkBookmarkData {
 public:
  LandmarkBookmarkData() = default;
  explicit LandmarkBookmarkData(std::string id) : landmarkId(std::move(id)) {}
  const std::string& LandmarkId() const { return landmarkId; }

  std::string landmarkId;

  PLATFORM_RECORD(LandmarkBookmarkData, landmarkId)
};

}  // namespace hollin
