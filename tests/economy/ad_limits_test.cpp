// The per-placement limits of rewarded videos on a clock the test sets: the day's count in the local
// offset, the pause since the last video, the hours since install, and pruning at start.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ads/limited_ads_manager.h"
#include "frame/time/time_provider_static.h"
#include "tests/economy/ads_test_support.h"

namespace hollin {
namespace {

using testing::SetClock;
using testing::UnixUtc;

// Compares the answers of LimitedAdsManager just before and exactly at each limit. The fixture
// installs a clock that SetNow moves, and each test fills a config and a history before it builds
// the manager. The clock has to be set before that, because the constructor prunes by the current
// time. The manager works on the test's own LimitedAdsData, so recorded and pruned entries can be
// read there.
constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 3600;

class AdLimits : public ::testing::Test {
 protected:
  void SetUp() override { TimeProviderStatic::Set(clock_); }
  // The provider is static, so without the reset a later test would still read this fixture's
  // clock.
  void TearDown() override { TimeProviderStatic::Reset(); }

  // Now as UTC Unix seconds, read at the local offset.
  void SetNow(int64_t unixSeconds, platform::TimeSpan offset = platform::TimeSpan::Zero) {
    // ToOffset keeps the instant and changes only the local reading: 22:00 UTC on 9 March at
    // +02:00 reads 00:00 on 10 March.
    clock_->now = platform::DateTimeOffset::FromUnixTimeSeconds(unixSeconds).ToOffset(offset);
  }

  std::shared_ptr<SetClock> clock_ = std::make_shared<SetClock>();
};

struct LimitCase {
  const char* name;
  // In order: placement, videos per day, minutes between videos, hours since install. A 0 switches
  // that limit off, so most rows test one limit alone.
  PlacementSettings settings;
  int64_t created;
  std::vector<int64_t> watched;  // impressions of the placement, Unix seconds
  int64_t now;
  int offsetHours;
  bool capped;
};

TEST_F(AdLimits, CapsByDailyCountPacingAndInstallAgeInThatOrder) {
  const int64_t day = UnixUtc(2026, 3, 10);
  const int64_t noon = day + 12 * HOUR;
  // The daily count goes by local calendar date, not by a 24-hour window: yesterday's three videos
  // are only about 12 hours old at noon and still do not count. Pause and install age open exactly
  // at the limit, 1800 s for 30 minutes, while 1799 s is still capped. A clock set back gives a
  // negative age, which is below the limit and therefore capped.
  const LimitCase cases[] = {
      {"three today reach a limit of 3",
       {"P", 3, 0, 0},
       0,
       {noon - 3 * HOUR, noon - 2 * HOUR, noon - HOUR},
       noon,
       0,
       true},
      {"two today stay under it", {"P", 3, 0, 0}, 0, {noon - 2 * HOUR, noon - HOUR}, noon, 0, false},
      {"yesterday's videos do not count", {"P", 3, 0, 0}, 0, {day - 3, day - 2, day - 1}, noon, 0, false},
      // Local midnight at +02:00 is 22:00 UTC: three videos up to 23:59 local count until 00:00 local.
      {"23:59 local still counts",
       {"P", 3, 0, 0},
       0,
       {day - 2 * HOUR - 3 * MINUTE, day - 2 * HOUR - 2 * MINUTE, day - 2 * HOUR - MINUTE},
       day - 2 * HOUR - 30,
       2,
       true},
      {"00:00 local starts a new day",
       {"P", 3, 0, 0},
       0,
       {day - 2 * HOUR - 3 * MINUTE, day - 2 * HOUR - 2 * MINUTE, day - 2 * HOUR - MINUTE},
       day - 2 * HOUR,
       2,
       false},
      {"29 min 59 s after the last is paced", {"P", 0, 30, 0}, 0, {noon}, noon + 30 * MINUTE - 1, 0, true},
      {"30 min after the last is open", {"P", 0, 30, 0}, 0, {noon}, noon + 30 * MINUTE, 0, false},
      {"a clock before the last keeps pacing", {"P", 0, 30, 0}, 0, {noon}, noon - HOUR, 0, true},
      {"a timestamp of 0 is no last video", {"P", 0, 30, 0}, 0, {0}, noon, 0, false},
      {"23 h 59 min after install is too young",
       {"P", 0, 0, 24},
       noon,
       {},
       noon + 24 * HOUR - MINUTE,
       0,
       true},
      {"from the 24th hour it is offered", {"P", 0, 0, 24}, noon, {}, noon + 24 * HOUR, 0, false},
      {"a clock before install is too young", {"P", 0, 0, 24}, noon, {}, noon - HOUR, 0, true},
      {"limits of 0 limit nothing", {"P", 0, 0, 0}, noon, {noon, noon, noon, noon}, noon, 0, false},
      {"no settings for the placement", {"Other", 1, 60, 48}, noon, {noon, noon}, noon, 0, false},
  };
  for (const LimitCase& test : cases) {
    SCOPED_TRACE(test.name);
    SetNow(test.now, platform::TimeSpan::FromHours(test.offsetHours));
    LimitedAdsConfig config;
    // 400 days keeps the recent videos of the rows out of reach of the pruning at construction.
    config.impressionsHistoryLifetime = 400 * 24 * HOUR;
    config.placementSettings = {test.settings};
    LimitedAdsData data;
    for (int64_t at : test.watched) data.impressionsHistory.push_back({"P", at});
    // Another placement's videos never count for this one.
    data.impressionsHistory.push_back({"Q", test.now});
    // Built anew for each row, after the clock and the history are set, so no row affects the
    // next.
    LimitedAdsManager limits(config, data, LimitedAdsPlayerData{test.created});
    EXPECT_EQ(limits.IsRewardedVideoPlacementCapped("P"), test.capped);
  }
}

TEST_F(AdLimits, RecordsWatchedVideosAndCountsThem) {
  const int64_t noon = UnixUtc(2026, 3, 10, 12);
  SetNow(noon);
  LimitedAdsConfig config;
  config.placementSettings = {{"P", 2, 0, 0}};
  LimitedAdsData data;
  LimitedAdsManager limits(config, data, {});
  // With no video yet the answer is the largest span, so it is longer than any pause a placement
  // can ask for.
  EXPECT_EQ(limits.GetTimeFromLastImpression("P"), platform::TimeSpan::MaxValue);
  limits.SetAdPlacementWatched("P");
  SetNow(noon + 10 * MINUTE);
  limits.SetAdPlacementWatched("P");
  EXPECT_TRUE(limits.IsRewardedVideoPlacementCapped("P"));
  // The videos are 10 and 0 minutes old here. A window of 10 minutes includes the one exactly 10
  // minutes old, a window of 9 leaves only the newer.
  EXPECT_EQ(limits.CountPlacementImpressions("P", platform::TimeSpan::FromMinutes(10)), 2);
  EXPECT_EQ(limits.CountPlacementImpressions("P", platform::TimeSpan::FromMinutes(9)), 1);
  EXPECT_EQ(limits.CountPlacementImpressions("P", platform::TimeSpan::MaxValue), 2);
  SetNow(noon + 15 * MINUTE);
  // Measured from the latest video: 15 - 10 = 5 minutes.
  EXPECT_EQ(limits.GetTimeFromLastImpression("P"), platform::TimeSpan::FromMinutes(5));
  // The manager writes into data itself, so data must outlive it. The size is asserted first
  // because the next line reads index 1.
  ASSERT_EQ(data.impressionsHistory.size(), 2u);
  EXPECT_EQ(data.impressionsHistory[1].timestamp, noon + 10 * MINUTE) << "kept in the saved record";
}

TEST_F(AdLimits, PrunesEntriesOlderThanTheLifetimeOnlyAtStart) {
  const int64_t now = UnixUtc(2026, 3, 10, 12);
  SetNow(now);
  LimitedAdsConfig config;  // 48 hours
  LimitedAdsData data;
  // The edge is inclusive: an entry exactly 48 hours old stays, one a second older goes.
  data.impressionsHistory = {{"P", now - 48 * HOUR - 1}, {"P", now - 48 * HOUR}, {"Q", now - 47 * HOUR}};
  LimitedAdsManager limits(config, data, {});
  ASSERT_EQ(data.impressionsHistory.size(), 2u);
  EXPECT_EQ(data.impressionsHistory[0].timestamp, now - 48 * HOUR);
  EXPECT_EQ(data.impressionsHistory[1].placementId, "Q");
  // Ten days later both remaining entries are past the lifetime, yet recording a video only
  // appends: 2 + 1 = 3.
  SetNow(now + 10 * 24 * HOUR);
  limits.SetAdPlacementWatched("P");
  EXPECT_EQ(data.impressionsHistory.size(), 3u) << "no pruning while running";
}

}  // namespace
}  // namespace hollin
