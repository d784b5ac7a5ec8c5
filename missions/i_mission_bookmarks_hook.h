#pragma once
// The bookmarked landmarks of the mission record, as the town's landmark properties read them. The
// mission service installs it when it starts; until then there is no mission service.

#include <string>
#include <vector>

namespace hollin {

class IMissionBookmarksHook {
 public:
  virtual ~IMissionBookmarksHook() = default;
  virtual bool IsAvailable() const { return false; }
  virtual const std::vector<std::string>& GetBookmarkedLandmarkIds() const {
    static const std::vector<std::string> none;
    return none;
  }
};

}  // namespace hollin
