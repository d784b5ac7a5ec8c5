/*
 * Drives the simulated ads SDK by working directly on its state. SimAds keeps no data of its own:
 * settings and readings go through the one SDK instance, which is reset at both ends of a SimAds
 * object's life. Changes that must take effect at once are followed by Pump.
 */
#include "platform/testing/sdk_scripts.h"

#include <stdexcept>

#include "platform/engine/device.h"
#include "platform/sdk/rewarded_sdk_state.h"

namespace platform::testing {

SimAds::SimAds() {
  sdk().state_.Reset();
}

SimAds::~SimAds() {
  sdk().state_.Reset();
}

void SimAds::SetFillDelay(double seconds) {
  if (seconds < 0) throw std::invalid_argument("the fill delay must not be negative");
  sdk().state_.fillDelay = seconds;
}

void SimAds::SetReachable(bool reachable) {
  DeviceProfile profile = Device::profile();
  profile.reachability =
      reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
  Device::Set(profile);
  sdk().state_.Pump();
}

void SimAds::SetNextShowScript(sdk::ShowScript script) {
  // Validated before it is stored, so a throw leaves the earlier script in place.
  script.Validate();
  sdk().state_.nextScript = std::move(script);
}

void SimAds::SetRevenue(double revenue) {
  sdk().state_.revenue = revenue;
}

void SimAds::RemovePlacement(std::string_view placement) {
  auto& placements = sdk().state_.placements;
  if (auto found = placements.find(placement); found != placements.end()) placements.erase(found);
}

void SimAds::ShowOverlay(bool show) {
  sdk().state_.overlayWanted = show;
  sdk().state_.Pump();
}

void SimAds::Flush() {
  // The order matters: Pump runs the steps that have come due, and the worker can flush just what
  // has been handed to it by then.
  sdk().state_.Pump();
  sdk().state_.worker->Flush();
}

const std::vector<sdk::SdkCall>& SimAds::Calls() const {
  return sdk().state_.calls;
}

std::vector<std::string> SimAds::CallNames() const {
  std::vector<std::string> names;
  for (const auto& call : Calls()) names.push_back(call.name);
  return names;
}

std::optional<std::string> SimAds::UserId() const {
  const auto& state = sdk().state_;
  // The string alone cannot tell an id never set from an empty one, so the recorded calls decide.
  for (const auto& call : state.calls) {
    if (call.name == "SetUserId") return state.userId;
  }
  return std::nullopt;
}

std::optional<bool> SimAds::Consent() const {
  return sdk().state_.consent;
}

std::thread::id SimAds::WorkerThread() const {
  return sdk().state_.worker->threadId();
}

}  // namespace platform::testing
