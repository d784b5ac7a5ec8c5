#pragma once
// The player's lifetime counters (how often something happened). Reached through Hook<IStatisticsHook>;
// the statistics service installs it. Until then nothing is counted.

#include <string_view>

namespace hollin {

class IStatisticsHook {
 public:
  virtual ~IStatisticsHook() = default;
  virtual void Increment(std::string_view /*key*/, int /*amount*/ = 1) {}
};

}  // namespace hollin
