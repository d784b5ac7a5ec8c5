#pragma once
// The player's lifetime counters (how often something happened). Reached through Hook<IStatisticsHook>;
// the statistics service installs it. Until then nothing is counted and nobody is told.

#include <cstddef>
#include <functional>
#include <string_view>

namespace hollin {

class IStatisticsHook {
 public:
  virtual ~IStatisticsHook() = default;
  virtual void Increment(std::string_view /*key*/, int /*amount*/ = 1) {}
  // The handler hears (new total, change) each time the counter is set. Returns an id for Unsubscribe;
  // 0 when nothing will call.
  using Handler = std::function<void(int total, int change)>;
  virtual std::size_t Subscribe(std::string_view /*key*/, Handler /*handler*/) { return 0; }
  virtual void Unsubscribe(std::size_t /*id*/) {}
};

}  // namespace hollin
