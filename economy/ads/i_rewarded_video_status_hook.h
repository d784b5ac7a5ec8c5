#pragma once
// What game code hears from the ads manager about a rewarded video that plays: its placement and
// status, None when it starts and then its result. Reached through Hook<IRewardedVideoStatusHook>; the
// ads service installs itself when it starts. Until then nobody is told anything.

#include <cstddef>
#include <functional>
#include <string>

namespace hollin {

enum class RewardedVideoStatus { None = 0, Completed = 1, Skipped = 2, Failed = 3 };

class IRewardedVideoStatusHook {
 public:
  using Listener = std::function<void(const std::string& placement, RewardedVideoStatus status)>;
  virtual ~IRewardedVideoStatusHook() = default;
  // Returns an id for RemoveStatusListener; 0 when nothing will call.
  virtual std::size_t AddStatusListener(Listener /*listener*/) { return 0; }
  virtual void RemoveStatusListener(std::size_t /*id*/) {}
};

}  // namespace hollin
