#pragma once
// The rewarded-video ads SDK: a local simulation with the calls and callbacks of a real one, its own
// placement table (content/sdk/ads_placements.json), timed fills and scripted shows. The game calls it
// on the main thread; the callbacks arrive on the SDK's worker thread (or, when a show script asks, on
// the main thread inside the frame), so the game must queue them for its main thread.
//
// Every delay follows the engine's real-time clock: a frame's Update moves the simulation (the fake
// clock drives it in tests). A video loads `fill delay` after Init while the device is reachable, and
// again that long after each show ends; losing the network drops a loaded video at once. A show uses
// the loaded video up and runs its script (platform/testing/sdk_scripts.h sets it); while it plays, a
// game with a window shows the video overlay (video_overlay.h). No callback of a show comes after its
// close or failure, except the reward of a script that asks for a late reward.
//
// The SDK keeps no app key of its own and writes neither the key nor the user id to the log. It goes
// back to its first state when the engine shuts down.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/sdk_event.h"

namespace platform::testing {
class SimAds;
}

namespace platform::sdk {

inline constexpr std::string_view REWARDED_VIDEO_AD_UNIT = "rewardedvideo";
// Under the content folder.
inline constexpr std::string_view ADS_PLACEMENTS_FILE = "sdk/ads_placements.json";
// Show failures the simulation reports.
inline constexpr int NO_ADS_TO_SHOW_CODE = 509;
inline constexpr int SHOW_FAILED_CODE = 520;

struct AdInfo {
  double revenue = 0;
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
};

struct Placement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

struct ImpressionData {
  double revenue = 0;
  double lifetimeRevenue = 0;
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string placement;
  std::string country;
};

enum class CallbackThread { Worker, Calling };

// One show, in seconds from the request. The default plays a full video with its reward.
struct ShowScript {
  // None: the video never opens (and then neither rewards nor closes).
  std::optional<double> openAt = 0.2;
  // None: no reward (a skip). After closeAt: a late reward, the one callback sent after the close.
  std::optional<double> rewardAt = 14.8;
  std::optional<double> closeAt = 15.0;
  // A show failure; it ends the show, so no close follows it.
  std::optional<double> failAt;
  // The placement the reward callback names; empty: the shown one.
  std::string rewardPlacement;
  CallbackThread callbackThread = CallbackThread::Worker;

  // Throws std::invalid_argument for times no SDK could report (a reward after a failure, a reward
  // before the open, a failure after the close, a close or a reward of a video that never opens).
  void Validate() const;
};

// One call the game made, with its arguments as text (kept in memory for tests, never logged).
struct SdkCall {
  std::string name;
  std::vector<std::string> arguments;
  friend bool operator==(const SdkCall&, const SdkCall&) = default;
};

class RewardedSdk {
 public:
  static RewardedSdk& Get();

  void SetUserId(std::string userId);
  // Loads the placement table; a second Init is ignored.
  void Init(std::string appKey, std::vector<std::string> adUnits);
  void ShouldTrackNetworkState(bool track);
  // Personalised ads.
  void SetConsent(bool consent);
  // The ad-quality module; the result comes on the callback thread.
  void AdQualityInitialize(std::string appKey, std::string userId,
                           std::function<void(bool ok, std::string error)> onResult);
  void AdQualitySetUserConsent(bool consent);

  bool IsRewardedVideoAvailable() const;
  // The placement's reward; none for a placement the network's table does not know.
  std::optional<Placement> GetPlacementInfo(std::string_view placement) const;
  // Without a loaded video the show fails at once (NO_ADS_TO_SHOW_CODE).
  void ShowRewardedVideo(std::string_view placement);
  void OnApplicationPause(bool paused);

  SdkEvent<AdInfo> OnAvailable;
  SdkEvent<> OnUnavailable;
  SdkEvent<> OnOpened;
  SdkEvent<> OnClosed;
  SdkEvent<Placement, AdInfo> OnRewarded;
  SdkEvent<int, std::string> OnShowFailed;
  SdkEvent<ImpressionData> OnImpressionDataReady;

  struct State;

 private:
  friend class platform::testing::SimAds;
  friend class VideoOverlay;
  friend struct SecondNetwork;
  friend class AdsSimulationDriver;
  RewardedSdk();
  ~RewardedSdk();

  State& state_;
};

// The second ad network serving through the SDK.
struct SecondNetwork {
  static void SetDataProcessingOptions(std::vector<std::string> options, int country, int state);
};

}  // namespace platform::sdk
