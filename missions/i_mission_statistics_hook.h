#pragma once
// The player's statistics counters the missions raise ("missionsCompleted", "dailyMissionsCompleted").
// The statistics service installs it once it exists; until then nothing is counted.

#include <string_view>

namespace hollin {

class IMissionStatisticsHook {
 public:
  virtual ~IMissionStatisticsHook() = default;
  virtual void IncreaseCounter(std::string_view /*counter*/, int /*amount*/) {}
};

}  // namespace hollin
