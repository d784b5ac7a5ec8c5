/*
 * Runs the clock rollback rule and the time zone sync against an engine clock that the tests move
 * by hand. A save is written and loaded again to give the rule its time mark, the clock is set
 * relative to that mark, and the outcome is read from a reload counter and a list of recorded
 * events. The reload action and the tracking hook are static and refer to the fixture, so the
 * fixture installs them before a test and takes them out again afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/device.h"
#include "platform/engine/player_prefs.h"
#include "save/device_clock/clock_rollback_rule_command.h"
#include "save/device_clock/time_zone_sync_command.h"
#include "save/game_data/game_data_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// The device clock of the engine, with server time switched on and off by the test.
class SwitchableTimeProvider final : public ITimeProvider {
 public:
  // Asks the engine clock at the moment of the call, so a later SetUtcNow takes effect without
  // setting the provider again.
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset(platform::Engine::current()->clock().UtcNow());
  }
  bool IsTimeReliable() const override { return reliable; }
  bool reliable = false;
};

class TrackedEvents final : public ITrackingHook {
 public:
  // Keeps the first parameter alone, as "name key=value": a shift of -3600 becomes
  // "timeshiftdetected shift=-3600".
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    events.push_back(std::string(name) +
                     (parameters.empty() ? "" : " " + parameters[0].first + "=" + parameters[0].second));
  }
  std::vector<std::string> events;
};

class DeviceClockRulesTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    Hook<ITrackingHook>::Set(&tracking);
    ClockRollbackRuleCommand::SetReloadAction([this] { ++reloads; });
  }
  void TearDown() override {
    // The action captures this and the hook holds the address of a member, so both go while the
    // fixture still exists.
    ClockRollbackRuleCommand::SetReloadAction(nullptr);
    Hook<ITrackingHook>::Reset();
    GameServicesFixture::TearDown();
  }

  // A save written now, loaded again: its time is the mark the rule compares with.
  int64_t LoadSaveWrittenNow() {
    TimeProviderStatic::Set(time);
    StartService<GameDataService>().Serialize(false);
    // Dropping the services makes the next StartService build a new one, which has to read the
    // file just written; the mark is taken on loading.
    Services::Clear();
    return StartService<GameDataService>().GameDataUtcMarkOnLoading();
  }

  std::shared_ptr<SwitchableTimeProvider> time = std::make_shared<SwitchableTimeProvider>();
  TrackedEvents tracking;
  int reloads = 0;
};

TEST_F(DeviceClockRulesTest, AClockTurnedBackReloadsOnceUntilTheClockIsFoundRight) {
  const int64_t savedAt = LoadSaveWrittenNow();
  ASSERT_GT(savedAt, 0);
  struct Run {
    const char* name;
    int64_t clockMinusSave;
    bool reliable;
    bool newAppStart;
    // A running total over the rows, not the reloads of this row.
    int reloadsAfter;
    bool detected;
  };
  // One row per boot reaching loading complete, in order: the flag carries over from row to row.
  const Run runs[] = {
      {"turned back an hour", -3600, false, false, 1, true},
      {"still behind after the reload", -3600, false, false, 1, true},
      {"still behind, next app start", -3600, false, true, 1, true},
      {"server time known", -3600, true, false, 1, false},
      {"turned back again", -3600, false, false, 2, true},
      {"within the tolerance", -ClockRollbackRuleCommand::TOLERANCE_SECONDS, false, false, 2, false},
      {"behind once more", -7200, false, false, 3, true},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    tracking.events.clear();
    clock().SetUtcNow(DateTime::FromUnixSeconds(savedAt + run.clockMinusSave));
    // The fourth row has the same shift of -3600, but reliable time yields no event and arms the
    // rule again: the row after it takes the total from 1 to 2.
    time->reliable = run.reliable;
    if (run.newAppStart) platform::PlayerPrefs::Reload();  // only what was stored survives
    ClockRollbackRuleCommand().Execute();
    EXPECT_EQ(reloads, run.reloadsAfter);
    const std::vector<std::string> expected =
        run.detected
            ? std::vector<std::string>{"timeshiftdetected shift=" + std::to_string(run.clockMinusSave)}
            : std::vector<std::string>{};
    EXPECT_EQ(tracking.events, expected);
  }
}

TEST_F(DeviceClockRulesTest, ANewPlayerHasNoSaveToBeBehind) {
  TimeProviderStatic::Set(time);
  // A mark of 0 means that no save was loaded.
  ASSERT_EQ(StartService<GameDataService>().GameDataUtcMarkOnLoading(), 0);
  clock().SetUtcNow(DateTime::FromUnixSeconds(1000));
  ClockRollbackRuleCommand().Execute();
  EXPECT_EQ(reloads, 0);
  EXPECT_TRUE(tracking.events.empty());
}

TEST_F(DeviceClockRulesTest, TimeZoneSyncGivesTheProviderTheDeviceOffset) {
  auto provider = std::make_shared<TimeProvider>();
  TimeProviderStatic::Set(provider);
  platform::DeviceProfile profile = platform::Device::profile();
  // Five hours west of UTC, -18000 seconds.
  profile.utcOffsetSeconds = -5 * 3600;
  platform::Device::Set(profile);

  TimeZoneSyncCommand().Execute();
  EXPECT_EQ(provider->LocalOffset(), TimeSpan::FromSeconds(-5 * 3600));
  EXPECT_EQ(platform::PlayerPrefs::GetInt(TimeProvider::LOCAL_OFFSET_PREF_KEY), -5 * 3600);
  platform::PlayerPrefs::Reload();  // only what was stored survives
  EXPECT_EQ(platform::PlayerPrefs::GetInt(TimeProvider::LOCAL_OFFSET_PREF_KEY), -5 * 3600)
      << "kept at once, not left to the quit's save";
  EXPECT_EQ(provider->GetTime().UtcDateTime(), clock().UtcNow())
      << "the offset moves the reading, not the instant";
}

}  // namespace
}  // namespace hollin
