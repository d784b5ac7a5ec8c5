#pragma once
// Shared doubles of the ads tests: a clock the test sets, a provider whose shows the test ends, and a
// statistics counter.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/ads/i_ads_provider.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "messaging/i_statistics_hook.h"
#include "platform/async/task_completion_source.h"

namespace hollin::testing {

class SetClock final : public ITimeProvider {
 public:
  platform::DateTimeOffset now;
  platform::DateTimeOffset GetTime() const override { return now; }
  bool IsTimeReliable() const override { return true; }
};

// Unix seconds of a UTC date.
inline int64_t UnixUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The game's clock for a test, standing at noon UTC of 2026-03-10 until the test moves it.
inline std::shared_ptr<SetClock> InstallNoonClock() {
  auto clock = std::make_shared<SetClock>();
  clock->now = platform::DateTimeOffset::FromUnixTimeSeconds(UnixUtc(2026, 3, 10, 12));
  TimeProviderStatic::Set(clock);
  return clock;
}

// Unix seconds of a UTC date.
inline int64_t UnixUtc(int year, int month, int day, int hour, int minute, int second) {
  return platform::DateTime(year, month, day, hour, minute, second, platform::DateTimeKind::Utc)
      .ToUnixTimeSeconds();
}

class ScriptedProvider final : public AdsProviderBase {
 public:
  std::vector<std::string> calls;
  std::vector<bool> consents;
  AdAvailability availability = AdAvailability::Available;
  AdPlacementData placementData{"Energy", 50};
  std::shared_ptr<platform::async::TaskCompletionSource<AdShowResult>> show;
  bool disposed = false;

  void Init() override { calls.push_back("Init"); }
  void CollectSensitiveData(bool consent) override {
    calls.push_back("CollectSensitiveData");
    consents.push_back(consent);
  }
  platform::async::Task<AdShowResult> ShowRewarded(std::string /*placement*/) override {
    show = std::make_shared<platform::async::TaskCompletionSource<AdShowResult>>();
    return show->task();
  }
  AdAvailability GetRewardedAvailability(const std::string& /*placement*/) override { return availability; }
  AdPlacementData GetPlacementData(const std::string& /*placement*/) override { return placementData; }
  void Dispose() override { disposed = true; }
};

class CountingStatistics final : public IStatisticsHook {
 public:
  std::map<std::string, int, std::less<>> counts;
  std::map<std::size_t, std::pair<std::string, Handler>> handlers;
  void Increment(std::string_view key, int amount) override {
    const int total = counts[std::string(key)] += amount;
    for (const auto& [id, entry] : handlers) {
      if (entry.first == key) entry.second(total, amount);
    }
  }
  std::size_t Subscribe(std::string_view key, Handler handler) override {
    handlers.emplace(handlers.size() + 1, std::make_pair(std::string(key), std::move(handler)));
    return handlers.size();
  }
  void Unsubscribe(std::size_t id) override { handlers.erase(id); }
};

}  // namespace hollin::testing
