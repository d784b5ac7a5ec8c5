#pragma once
// What game code asks of the ads manager about rewarded videos: a listener told whenever their
// availability changes, with the expected revenue of the next one; whether a placement has a video
// now; showing one; and the popup that explains a video that did not complete. Reached through
// Hook<IRewardedVideoAvailabilityHook>; the ads service installs itself when it starts (before the
// item services). Until then nobody is ever told, no placement has a video, a show ends at once with
// no result and no popup opens, so no video is ever offered or rewarded.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "economy/ads/i_rewarded_video_status_hook.h"
#include "platform/async/task.h"

namespace hollin {

struct RewardedVideoAvailability {
  bool IsAvailable = false;
  // Expected revenue of the next video.
  double Revenue = 0;
};
// The name the ads providers use for the same value.
using RewardedVideoData = RewardedVideoAvailability;

// The reward the ad network configured for a placement; empty when it reports nothing.
struct AdPlacementData {
  std::string RewardName;
  int RewardAmount = 0;
  friend bool operator==(const AdPlacementData&, const AdPlacementData&) = default;
};

enum class AdAvailability { Available = 0, NotAvailable = 1, NotAvailablePlacementCapped = 2 };

struct AdShowResult {
  using ResultStatus = RewardedVideoStatus;
  AdShowResult() = default;
  AdShowResult(std::string placement, RewardedVideoStatus result = RewardedVideoStatus::None,
               AdPlacementData placementData = {})
      : Placement(std::move(placement)), Result(result), PlacementData(std::move(placementData)) {}

  std::string Placement;
  // The same values the status listeners hear at the end of a video; None while it plays.
  RewardedVideoStatus Result = RewardedVideoStatus::None;
  // Filled when the reward is confirmed.
  AdPlacementData PlacementData;
};

class IRewardedVideoAvailabilityHook {
 public:
  using Listener = std::function<void(const RewardedVideoAvailability&)>;
  virtual ~IRewardedVideoAvailabilityHook() = default;
  // Returns an id for RemoveAvailabilityListener; 0 when nothing will call.
  virtual std::size_t AddAvailabilityListener(Listener /*listener*/) { return 0; }
  virtual void RemoveAvailabilityListener(std::size_t /*id*/) {}

  // Panels offer a video only for Available.
  virtual AdAvailability GetRewardedAvailability(const std::string& /*placement*/) const {
    return AdAvailability::NotAvailable;
  }
  // Completes when the video has ended; only Completed earns the reward.
  virtual platform::async::Task<AdShowResult> ShowRewarded(const std::string& placement) {
    return platform::async::Task<AdShowResult>::FromResult(
        AdShowResult{placement, RewardedVideoStatus::None});
  }
  // The generic error popup for a video that ended with `result`; its one button runs `onClose`.
  virtual void ShowRewardedVideoFailPopup(RewardedVideoStatus /*result*/, std::function<void()> /*onClose*/) {
  }
};

}  // namespace hollin
