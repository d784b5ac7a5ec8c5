#pragma once
// A headless engine with a fresh simulated ads SDK and a small relay as the game has one: the SDK's
// callbacks only go into a locked queue, drained on the main thread after each frame, where each gets
// the clock's time since the fixture began.

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/rewarded_sdk.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/sdk_scripts.h"

namespace platform::sdk::testing {

inline constexpr const char* APP_KEY = "7e2b0f41";
inline constexpr const char* USER_ID = "player-4711";

class AdsFixture : public platform::testing::EngineFixture {
 protected:
  struct Seen {
    std::string what;
    double at = 0;
    std::thread::id thread;
  };

  void SetUp() override {
    EngineFixture::SetUp();
    Restart();
  }

  // A fresh SDK (the engine and its clock go on) with the relay subscribed.
  void Restart() {
    sim.reset();
    sim = std::make_unique<platform::testing::SimAds>();
    seen.clear();
    auto& sdk = sim->sdk();
    On(sdk.OnAvailable, [](const AdInfo& info) { return "available " + Money(info.revenue); });
    On(sdk.OnUnavailable, [] { return std::string("unavailable"); });
    On(sdk.OnOpened, [] { return std::string("opened"); });
    On(sdk.OnClosed, [] { return std::string("closed"); });
    On(sdk.OnRewarded, [](const Placement& placement, const AdInfo&) {
      return "rewarded " + placement.name + " " + placement.rewardName + " " +
             std::to_string(placement.rewardAmount);
    });
    On(sdk.OnShowFailed, [](int code, const std::string& description) {
      return "failed " + std::to_string(code) + " " + description;
    });
    On(sdk.OnImpressionDataReady, [](const ImpressionData& data) {
      return "impression " + data.placement + " " + Money(data.revenue) + " " + Money(data.lifetimeRevenue);
    });
  }

  void TearDown() override {
    sim.reset();
    EngineFixture::TearDown();
  }

  void Init() {
    auto& sdk = sim->sdk();
    sdk.SetUserId(USER_ID);
    sdk.Init(APP_KEY, {std::string(REWARDED_VIDEO_AD_UNIT)});
  }

  // Frames of 0.1 s for `seconds`, draining the relay after each.
  void Run(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / FRAME));
    for (int i = 0; i < frames; ++i) {
      Step(1, FRAME);
      Drain();
    }
  }

  void Drain() {
    sim->Flush();
    std::vector<std::pair<std::string, std::thread::id>> arrived;
    {
      std::lock_guard lock(mutex_);
      arrived.swap(queue_);
    }
    for (auto& [what, thread] : arrived) seen.push_back({what, clock().RealtimeSeconds(), thread});
  }

  // "what@seconds" since `from`, one decimal.
  std::vector<std::string> Trace(double from) const {
    std::vector<std::string> lines;
    for (const auto& entry : seen) {
      char at[32];
      std::snprintf(at, sizeof at, "@%.1f", entry.at - from);
      lines.push_back(entry.what + at);
    }
    return lines;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : seen) names.push_back(entry.what);
    return names;
  }

  static std::string Money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
  }

  static constexpr double FRAME = 0.1;
  std::unique_ptr<platform::testing::SimAds> sim;
  std::vector<Seen> seen;

 private:
  // The relay: a callback only queues what it saw.
  template <class E, class F>
  void On(E& event, F describe) {
    event += E::Handler::FromLambda([this, describe](const auto&... args) {
      std::string what = describe(args...);
      std::lock_guard lock(mutex_);
      queue_.emplace_back(std::move(what), std::this_thread::get_id());
    });
  }

  std::mutex mutex_;
  std::vector<std::pair<std::string, std::thread::id>> queue_;
};

}  // namespace platform::sdk::testing
