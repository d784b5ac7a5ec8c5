/*
 * Checks the device-based time provider, its cheatable variant and the factory that chooses
 * between them. The fixture's clock stands in for the device clock, and the local offset and the
 * cheated shift live in PlayerPrefs, so a newly built provider takes over what an earlier one
 * stored. Changing the offset alters the reading but not the instant, whereas shifting the time
 * moves the instant.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/signals/time_shifted_signal.h"
#include "frame/time/cheatable_time_provider.h"
#include "frame/time/time_provider.h"
#include "frame/time/time_provider_factory.h"
#include "platform/engine/player_prefs.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::PlayerPrefs;
using platform::TimeSpan;

// The fixture is itself the signal receiver, so the number of shift signals can be read from a
// plain member.
class TimeProviderTest : public testing::GameServicesFixture {
 public:
  void OnShifted(const TimeShiftedSignal&) { ++shifts; }
  int shifts = 0;
};

TEST_F(TimeProviderTest, TheDeviceInstantCarriesTheStoredLocalOffset) {
  // Stored before the provider is built, so that it starts out with an offset of 3600 s, one hour.
  PlayerPrefs::SetInt(TimeProvider::LOCAL_OFFSET_PREF_KEY, 3600);
  const TimeProvider provider;

  const auto now = provider.GetTime();

  EXPECT_EQ(now.UtcDateTime(), clock().UtcNow());
  EXPECT_EQ(now.offset, TimeSpan::FromHours(1));
  EXPECT_EQ(now.dateTime, DateTime::SpecifyKind(clock().UtcNow() + TimeSpan::FromHours(1),
                                                platform::DateTimeKind::Unspecified));
  EXPECT_FALSE(provider.IsTimeReliable());
}

TEST_F(TimeProviderTest, TheTimeStaysTheSameForAWholeFrame) {
  Step();
  const TimeProvider provider;
  const auto first = provider.GetTime();

  // Moves the clock without running a frame; the provider must go on giving the earlier reading,
  // so code running in one frame sees a single time.
  clock().AdvanceSeconds(10);
  EXPECT_EQ(provider.GetTime(), first);

  Step(1, 1.0);
  EXPECT_EQ(provider.GetTime().UtcDateTime(), clock().UtcNow());
}

TEST_F(TimeProviderTest, SetLocalTimezoneOffsetStoresItAndRefusesOffsetsNoClockHas) {
  TimeProvider provider;
  const auto instant = provider.GetTime().UtcDateTime();

  provider.SetLocalTimezoneOffset(-5 * 3600);
  EXPECT_EQ(provider.GetTime().offset, TimeSpan::FromHours(-5));
  EXPECT_EQ(provider.GetTime().UtcDateTime(), instant);
  EXPECT_EQ(PlayerPrefs::GetInt(TimeProvider::LOCAL_OFFSET_PREF_KEY), -5 * 3600);
  EXPECT_EQ(TimeProvider().LocalOffset(), TimeSpan::FromHours(-5));

  // Half a minute and fifteen hours are both refused: each logs an error and leaves the provider
  // and the stored preference at minus five hours.
  provider.SetLocalTimezoneOffset(30);
  provider.SetLocalTimezoneOffset(15 * 3600);
  EXPECT_EQ(provider.GetTime().offset, TimeSpan::FromHours(-5));
  EXPECT_EQ(PlayerPrefs::GetInt(TimeProvider::LOCAL_OFFSET_PREF_KEY), -5 * 3600);
  EXPECT_EQ(loggedErrors().size(), 2u);
}

TEST_F(TimeProviderTest, ShiftTimeMovesTheInstantByWholeSecondsStoresTheSumAndFires) {
  // The bus service has to be running before the test can subscribe, and before a shift that is
  // expected to fire.
  StartService<SignalBusService>();
  Bus().Subscribe(this, &TimeProviderTest::OnShifted, InvokeTime::Immediate);
  CheatableTimeProvider provider;
  const auto device = provider.GetTime().UtcDateTime();

  // Fractions are cut toward zero on each call: 90.9 becomes 90 and -30.5 becomes -30, which
  // leaves 60. Rounding down would give -31 and leave 59.
  provider.ShiftTime(TimeSpan::FromSeconds(90.9));
  EXPECT_EQ(provider.GetTime().UtcDateTime(), device + TimeSpan::FromSeconds(90));
  provider.ShiftTime(TimeSpan::FromSeconds(-30.5));
  EXPECT_EQ(provider.cheatedTimeDeltaInSeconds(), 60);
  EXPECT_EQ(PlayerPrefs::GetInt(CheatableTimeProvider::CHEATED_DELTA_PREF_KEY), 60);
  EXPECT_EQ(CheatableTimeProvider().cheatedTimeDeltaInSeconds(), 60);
  EXPECT_EQ(shifts, 2);

  provider.ResetTimeShift();
  EXPECT_EQ(provider.GetTime().UtcDateTime(), device);
  // The fallback of -1 tells a stored zero from a missing key, so the reset must have written 0.
  // It fires the signal as well, making three.
  EXPECT_EQ(PlayerPrefs::GetInt(CheatableTimeProvider::CHEATED_DELTA_PREF_KEY, -1), 0);
  EXPECT_EQ(shifts, 3);
}

TEST_F(TimeProviderTest, TheFactoryMakesAPlainProviderOutsideDevelopmentBuilds) {
  // The returned owner is a temporary that lives until the end of the full expression, long enough
  // for the cast to inspect the object.
  EXPECT_EQ(dynamic_cast<CheatableTimeProvider*>(TimeProviderFactory::Create().get()), nullptr);
}

class DevelopmentBuildTimeProviderTest : public TimeProviderTest {
 protected:
  // The build type is an engine option, so it is set through the fixture's configuration hook and
  // not in the test body.
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
};

TEST_F(DevelopmentBuildTimeProviderTest, TheFactoryMakesTheCheatableProvider) {
  EXPECT_NE(dynamic_cast<CheatableTimeProvider*>(TimeProviderFactory::Create().get()), nullptr);
}

}  // namespace
}  // namespace hollin
