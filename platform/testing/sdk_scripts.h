#pragma once
// Test scripts for the simulated SDKs. SimAds starts the ads SDK afresh when made and again when it
// goes, so each test sees a new SDK; SimAttribution does the same for the attribution SDK's run
// records. Use them on the main thread of a running engine (EngineFixture).

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/rewarded_sdk.h"

namespace platform::testing {

class SimAds {
 public:
  SimAds();
  ~SimAds();
  SimAds(const SimAds&) = delete;
  SimAds& operator=(const SimAds&) = delete;

  sdk::RewardedSdk& sdk() const { return sdk::RewardedSdk::Get(); }

  // Seconds from Init (or the end of a show, or the network's return) until a video is loaded.
  void SetFillDelay(double seconds);
  // Sets the device's reachability, which the SDK reads; losing it drops a loaded video at once.
  void SetReachable(bool reachable);
  // The script of the next show (then the default again); throws std::invalid_argument for one that
  // asks for impossible times.
  void SetNextShowScript(sdk::ShowScript script);
  // The revenue of videos loaded from now on.
  void SetRevenue(double revenue);
  // The network's table loses the placement (it then has no information).
  void RemovePlacement(std::string_view placement);
  // Builds the video overlay in a headless engine too (a window always has it).
  void ShowOverlay(bool show);
  // Moves the simulation to the clock's time and blocks until every callback due so far has been
  // delivered.
  void Flush();

  // The calls the game made, in order.
  const std::vector<sdk::SdkCall>& Calls() const;
  std::vector<std::string> CallNames() const;
  std::optional<std::string> UserId() const;
  std::optional<bool> Consent() const;
  // The thread the worker delivers on (a default id before its first callback).
  std::thread::id WorkerThread() const;
};

class SimAttribution {
 public:
  SimAttribution() { sdk::AttributionSdk::Reset(); }
  ~SimAttribution() { sdk::AttributionSdk::Reset(); }
  SimAttribution(const SimAttribution&) = delete;
  SimAttribution& operator=(const SimAttribution&) = delete;

  // This run's records, oldest first.
  const std::vector<sdk::AttributionRecord>& Events() const { return sdk::AttributionSdk::Recorded(); }
};

}  // namespace platform::testing
