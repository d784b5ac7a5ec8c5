// The availability of a rewarded-video placement capped by its daily count, with 1,000 impressions
// in the history, through the ads manager and a provider with a loaded video; beside it the floor: one
// plain count over the same history.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "economy/ads/ads_manager.h"
#include "economy/ads/limited_ads_manager.h"
#include "frame/time/time_provider_static.h"

namespace {

using namespace hollin;

constexpr int64_t NOW = 1773144000;  // 2026-03-10 12:00 UTC
constexpr int IMPRESSIONS = 1000;

class FixedClock final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeSeconds(NOW);
  }
  bool IsTimeReliable() const override { return true; }
};

// Answers like the SDK adapter with a video loaded.
class LoadedProvider final : public AdsProviderBase {
 public:
  explicit LoadedProvider(LimitedAdsManager& limits) : limits_(limits) {}
  void Init() override {}
  void CollectSensitiveData(bool /*consent*/) override {}
  platform::async::Task<AdShowResult> ShowRewarded(std::string placement) override {
    return platform::async::Task<AdShowResult>::FromResult(AdShowResult(std::move(placement)));
  }
  AdAvailability GetRewardedAvailability(const std::string& placement) override {
    return limits_.IsRewardedVideoPlacementCapped(placement) ? AdAvailability::NotAvailablePlacementCapped
                                                             : AdAvailability::Available;
  }
  AdPlacementData GetPlacementData(const std::string& /*placement*/) override { return {}; }

 private:
  LimitedAdsManager& limits_;
};

LimitedAdsData History() {
  LimitedAdsData data;
  // Two placements interleaved, all of today, so the day's count walks the whole list.
  for (int i = 0; i < IMPRESSIONS; ++i)
    data.impressionsHistory.push_back({i % 2 == 0 ? "RefillEnergy2" : "SkipTimeLock", NOW - 40000 + i});
  return data;
}

void BM_CappedPlacementAvailability(benchmark::State& state) {
  TimeProviderStatic::Set(std::make_shared<FixedClock>());
  LimitedAdsConfig config;
  config.placementSettings = {{"SkipTimeLock", 5, 0, 0}, {"RefillEnergy2", IMPRESSIONS / 2, 0, 0}};
  LimitedAdsData data = History();
  LimitedAdsManager limits(config, data, {});
  AdsManager manager(std::make_shared<LoadedProvider>(limits));
  const std::string placement = "RefillEnergy2";
  for (auto _ : state) benchmark::DoNotOptimize(manager.GetRewardedAvailability(placement));
  if (manager.GetRewardedAvailability(placement) != AdAvailability::NotAvailablePlacementCapped)
    state.SkipWithError("the placement is not capped");
  TimeProviderStatic::Reset();
}
BENCHMARK(BM_CappedPlacementAvailability);

// The floor: counting the placement's entries of today once.
void BM_FloorCountOfTheHistory(benchmark::State& state) {
  const LimitedAdsData data = History();
  const int64_t dayStart = NOW - 12 * 3600;
  const std::string placement = "RefillEnergy2";
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::ranges::count_if(data.impressionsHistory, [&](const ImpressionData& entry) {
      return entry.placementId == placement && entry.timestamp >= dayStart;
    }));
  }
}
BENCHMARK(BM_FloorCountOfTheHistory);

}  // namespace
