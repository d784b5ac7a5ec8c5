#pragma once
// Inside the simulated ads SDK: its state and the controls of the test scripts and the video overlay.
// Main thread only; the callbacks leave it through the worker (or inline for a calling-thread show).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/callback_worker.h"
#include "platform/sdk/rewarded_sdk.h"

namespace platform {
class GameObject;
}

namespace platform::sdk {

class VideoOverlay;

struct RewardedSdk::State {
  explicit State(RewardedSdk& sdk) : sdk(sdk) {}

  enum class StepKind { Open, Reward, Fail, Close };
  struct Step {
    double at = 0;
    StepKind kind = StepKind::Open;
  };
  struct Show {
    std::string placement;
    double requestedAt = 0;
    ShowScript script;
    AdInfo video;
    std::vector<Step> steps;  // in order; done ones removed
    bool opened = false;
    bool rewarded = false;
    bool ended = false;  // closed or failed
  };

  // Defaults of a fresh SDK.
  static constexpr double DEFAULT_FILL_DELAY = 2.0;
  static constexpr double DEFAULT_REVENUE = 0.02;

  RewardedSdk& sdk;
  bool initialised = false;
  std::string userId;
  std::optional<bool> consent;
  std::optional<bool> adQualityConsent;
  bool trackNetworkState = false;
  std::vector<SdkCall> calls;
  std::map<std::string, Placement, std::less<>> placements;

  double fillDelay = DEFAULT_FILL_DELAY;
  double revenue = DEFAULT_REVENUE;
  double lifetimeRevenue = 0;
  std::optional<double> fillDue;
  std::optional<AdInfo> loaded;
  bool reachable = false;
  std::optional<Show> show;
  std::optional<ShowScript> nextScript;
  bool overlayWanted = false;

  std::unique_ptr<CallbackWorker> worker = std::make_unique<CallbackWorker>();
  GameObject* driver = nullptr;
  VideoOverlay* overlay = nullptr;

  // The engine's real-time clock; 0 without an engine.
  static double Now();
  void Record(std::string name, std::vector<std::string> arguments);
  // Makes the per-frame driver when there is none.
  void EnsureDriver();
  void Deliver(CallbackThread thread, std::function<void()> callback);
  // One step of the simulation at the clock's time: network, fill, the show's due steps, the overlay.
  void Pump();
  void CheckReachability(double now);
  void StartFill(double from);
  void RunStep(const Step& step);
  void EndShow(double at);
  // The player's buttons on the overlay.
  void CloseNow();
  void FailNow(std::string description);
  bool OverlayAllowed() const;
  void UpdateOverlay();
  // Back to a fresh SDK: the handlers go, callbacks not yet delivered are delivered to nobody.
  void Reset();
  void DropDriver();
};

}  // namespace platform::sdk
