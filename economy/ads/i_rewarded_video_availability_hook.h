#pragma once
// What game code asks of the ads manager about rewarded videos: a listener told whenever their
// availability changes, with the expected revenue of the next one. Reached through
// Hook<IRewardedVideoAvailabilityHook>; the ads service installs itself when it starts (before the
// item services). Until then nobody is ever told, so no video ever counts as available.

#include <cstddef>
#include <functional>

namespace hollin {

struct RewardedVideoAvailability {
  bool IsAvailable = false;
  // Expected revenue of the next video.
  double Revenue = 0;
};

class IRewardedVideoAvailabilityHook {
 public:
  using Listener = std::function<void(const RewardedVideoAvailability&)>;
  virtual ~IRewardedVideoAvailabilityHook() = default;
  // Returns an id for RemoveAvailabilityListener; 0 when nothing will call.
  virtual std::size_t AddAvailabilityListener(Listener /*listener*/) { return 0; }
  virtual void RemoveAvailabilityListener(std::size_t /*id*/) {}
};

}  // namespace hollin
