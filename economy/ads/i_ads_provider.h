#pragma once
// What the ads manager needs of a rewarded-video provider (the SDK adapter on devices, the mock in the
// editor). Main thread only: a provider brings its own callbacks to the main thread first. Dispose runs
// once, when the ads manager lets the provider go.

#include <string>
#include <utility>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "platform/async/task.h"
#include "platform/engine/event.h"

namespace hollin {

class IAdsProvider {
 public:
  using AvailabilityEvent = platform::Event<const RewardedVideoData&>;
  virtual ~IAdsProvider() = default;

  virtual void AddRewardedVideoAvailabilityChanged(AvailabilityEvent::Handler handler) = 0;
  virtual void RemoveRewardedVideoAvailabilityChanged(const AvailabilityEvent::Handler& handler) = 0;
  virtual void Init() = 0;
  // Whether the player allows personalised ads.
  virtual void CollectSensitiveData(bool consent) = 0;
  // Ends with the show's outcome; the provider records a completed one in the limits.
  virtual platform::async::Task<AdShowResult> ShowRewarded(std::string placement) = 0;
  virtual AdAvailability GetRewardedAvailability(const std::string& placement) = 0;
  virtual AdPlacementData GetPlacementData(const std::string& placement) = 0;
  virtual void Dispose() {}
};

// The availability event every provider raises, with its add and remove.
class AdsProviderBase : public IAdsProvider {
 public:
  void AddRewardedVideoAvailabilityChanged(AvailabilityEvent::Handler handler) final {
    OnRewardedVideoAvailabilityChanged.Add(std::move(handler));
  }
  void RemoveRewardedVideoAvailabilityChanged(const AvailabilityEvent::Handler& handler) final {
    OnRewardedVideoAvailabilityChanged.Remove(handler);
  }

  AvailabilityEvent OnRewardedVideoAvailabilityChanged;
};

}  // namespace hollin
