// The energy balance, its regeneration on the game clock and infinite energy, as scripted steps.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "merge_engine/energy/energy_manager.h"
#include "merge_engine_fixtures.h"
#include "platform/engine/json.h"

namespace hollin {
namespace {

// Runs an EnergyManager through scripted steps on a fake clock and compares the final balance and
// the sequence of events it raised. Each table case gives a cap, an optional saved record and the
// steps; the test body turns every step into one call on the manager or the clock, so time moves
// only where a script says so. Two separate tests cover the length of infinite energy and the
// saved JSON form. Times are counted from T0.
constexpr int64_t T0 = 1'700'000'000;

// The normal rate is one charge every 60 s, which the waits expected in the table rest on; a case
// changes only the cap.
struct TestEnergyConfig final : IEnergyConfig {
  int cap = 10, period = 60, charges = 1;
  int MaxEnergyCap() const override { return cap; }
  int CoolDownTime() const override { return period; }
  int ChargesPerCoolDownTime() const override { return charges; }
};

enum class Op { Consume, Add, Advance, Refresh, Infinite, Override, Pause };

struct Step {
  Op op;
  // An amount for Consume and Add, seconds for Advance and Infinite, the window's end counted from
  // T0 for Override, and for Pause any non-zero value pauses while 0 resumes.
  int64_t value = 0;
  // Refresh: the seconds it must return. Override: period and charges of the window ending at value.
  int64_t expect = 0;
  int64_t extra = 0;
};

struct EnergyCase {
  std::string name;
  int cap;
  // Without a record the manager starts at the cap, as NewPlayerStartsFull shows.
  std::optional<EnergyData> saved;
  std::vector<Step> steps;
  int balance;
  // Balance after the change and the change itself, in the order raised.
  std::vector<std::pair<int, int>> events;
};

void PrintTo(const EnergyCase& c, std::ostream* os) {
  *os << c.name;
}

class EnergyManagerTable : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyManagerTable, StepsGiveTheBalanceAndEvents) {
  const EnergyCase& c = GetParam();
  testing::FakeClockScope clock;
  // Set before the manager is built, so that the manager and the saved timestamps share the same
  // start.
  clock->SetUnixSeconds(T0);
  TestEnergyConfig config;
  config.cap = c.cap;
  EnergyManager manager(config, c.saved);
  std::vector<std::pair<int, int>> events;
  // Subscribed after construction, so the list holds only what the steps raise.
  manager.OnEnergyStateUpdated += platform::Delegate<void(int, int)>::FromLambda(
      [&](int balance, int change) { events.emplace_back(balance, change); });

  for (const Step& step : c.steps) {
    switch (step.op) {
      case Op::Consume:
        manager.ConsumeEnergy(static_cast<int>(step.value));
        break;
      case Op::Add:
        manager.AddEnergy(static_cast<int>(step.value));
        break;
      case Op::Advance:
        clock->AdvanceSeconds(step.value);
        break;
      case Op::Refresh:
        // The result is the wait until the next charge, 0 once the balance is at or above the cap.
        // A mismatch is reported and the script goes on.
        EXPECT_EQ(manager.RefreshCoolDown(), step.expect) << "refresh at step";
        break;
      case Op::Infinite:
        manager.AddInfiniteEnergyTime(step.value);
        break;
      case Op::Override:
        // Here expect and extra carry the window's period and charges instead of an expected
        // result.
        manager.SetCoolDownOverride(T0 + step.value, static_cast<int>(step.expect),
                                    static_cast<int>(step.extra));
        break;
      case Op::Pause:
        manager.SetEventsPaused(step.value != 0);
        break;
    }
  }
  EXPECT_EQ(manager.currentEnergy(), c.balance);
  // Compares order and number too, so an extra or missing event fails even when the balance is
  // right.
  EXPECT_EQ(events, c.events);
}

EnergyData Saved(int energy, int64_t clock) {
  EnergyData data;
  data.currentEnergy = energy;
  data.coolDownTimestamp = clock;
  return data;
}

// Some cases worked through. FloorsAtZero reports −2, the amount really taken, while under
// infinite energy a use of 3 reports −3 and leaves the balance alone. EndedOverrideWindow: 120 s
// at 2 charges per 10 s add 24 to 50; the last 10 s count towards a normal 60 s period, so 50 s
// remain. WindowStartedMidPeriod: 59 of 60 s were waited, so only a sixtieth of the new 2 s period
// is due, returned as 1 whole second. PausedEvents: 4 + 3 − 1 passes silently, and only the last
// gain is reported, as 7 with a change of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyManagerTable,
    ::testing::Values(
        EnergyCase{"NewPlayerStartsFull", 10, std::nullopt, {{Op::Refresh, 0, 0}}, 10, {}},
        EnergyCase{"NothingToConsumeAtZero", 10, Saved(0, T0), {{Op::Consume, 1}}, 0, {}},
        EnergyCase{"FloorsAtZero", 10, Saved(2, T0), {{Op::Consume, 5}}, 0, {{0, -2}}},
        EnergyCase{"InfiniteEnergySpendsNothing",
                   10,
                   Saved(0, T0),
                   {{Op::Infinite, 100}, {Op::Consume, 3}, {Op::Advance, 100}, {Op::Consume, 1}},
                   0,
                   {{0, 0}, {0, -3}}},
        EnergyCase{"RegeneratesWholePeriodsUpToTheCap",
                   10,
                   std::nullopt,
                   {{Op::Consume, 3},
                    {Op::Advance, 59},
                    {Op::Refresh, 0, 1},
                    {Op::Advance, 1},
                    {Op::Refresh, 0, 60},
                    {Op::Advance, 3600},
                    {Op::Refresh, 0, 0}},
                   10,
                   {{7, -3}, {8, 1}, {10, 2}}},
        EnergyCase{"ClockStartsWhenTheBalanceLeavesTheCap",
                   10,
                   Saved(12, 0),
                   {{Op::Consume, 1},
                    {Op::Advance, 600},
                    {Op::Consume, 2},
                    {Op::Advance, 59},
                    {Op::Refresh, 0, 1},
                    {Op::Advance, 1},
                    {Op::Refresh, 0, 0}},
                   10,
                   {{11, -1}, {9, -2}, {10, 1}}},
        EnergyCase{"GainsPassTheCapAndRegenerationNeverLowersThem",
                   10,
                   Saved(9, T0),
                   {{Op::Add, 5}, {Op::Advance, 600}, {Op::Refresh, 0, 0}},
                   14,
                   {{14, 5}}},
        EnergyCase{"EndedOverrideWindowIsCreditedAtItsOwnRate",
                   100,
                   Saved(50, T0),
                   {{Op::Override, 120, 10, 2}, {Op::Advance, 130}, {Op::Refresh, 0, 50}},
                   74,
                   {{74, 24}}},
        EnergyCase{"RunningOverrideWindowSetsTheRate",
                   100,
                   Saved(50, T0),
                   {{Op::Override, 120, 10, 2}, {Op::Advance, 35}, {Op::Refresh, 0, 5}},
                   56,
                   {{56, 6}}},
        // A window starting late in a slow period must not pay the waited seconds at its fast rate.
        EnergyCase{"WindowStartedMidPeriodKeepsThatPeriodsShare",
                   100,
                   Saved(50, T0),
                   {{Op::Advance, 59},
                    {Op::Override, 659, 2, 1},
                    {Op::Refresh, 0, 1},
                    {Op::Advance, 1},
                    {Op::Refresh, 0, 2}},
                   51,
                   {{51, 1}}},
        // And back: 1 s of a 2 s period left at the window's end is half of the normal period.
        EnergyCase{"WindowEndingMidPeriodHandsItsShareBack",
                   100,
                   Saved(50, T0),
                   {{Op::Override, 11, 2, 1}, {Op::Advance, 11}, {Op::Refresh, 0, 30}},
                   55,
                   {{55, 5}}},
        EnergyCase{"PausedEventsStillChangeTheBalance",
                   10,
                   Saved(4, T0),
                   {{Op::Pause, 1}, {Op::Add, 3}, {Op::Consume, 1}, {Op::Pause, 0}, {Op::Add, 1}},
                   7,
                   {{7, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(EnergyManagerInfiniteTime, ExtendsARunningPeriodFromItsEnd) {
  testing::FakeClockScope clock;
  clock->SetUnixSeconds(T0);
  TestEnergyConfig config;
  EnergyManager manager(config, std::nullopt);
  manager.AddInfiniteEnergyTime(100);
  EXPECT_EQ(manager.InfiniteEnergySecondsLeft(), 100);
  clock->AdvanceSeconds(40);
  manager.AddInfiniteEnergyTime(100);
  // 60 s were left of the first 100, and the new 100 are added to them.
  EXPECT_EQ(manager.InfiniteEnergySecondsLeft(), 160);
  clock->AdvanceSeconds(200);
  // The count runs on below zero after the end, 160 − 200, so a caller must test for a positive
  // value rather than for non-zero.
  EXPECT_EQ(manager.InfiniteEnergySecondsLeft(), -40);
  manager.AddInfiniteEnergyTime(30);  // over: starts again at now
  // Counted from now, not from the old end, which would give −10.
  EXPECT_EQ(manager.InfiniteEnergySecondsLeft(), 30);
}

TEST(EnergyManagerRecord, SavedFormKeepsItsKeysAndSurvivesARoundTrip) {
  testing::FakeClockScope clock;
  clock->SetUnixSeconds(T0);
  TestEnergyConfig config;
  EnergyManager manager(config, std::nullopt);
  // Comes before the infinite energy, under which the balance would stay at 10. Leaving the cap
  // also starts the regeneration clock, hence the timestamp equal to T0 below.
  manager.ConsumeEnergy(4);
  manager.AddInfiniteEnergyTime(50);
  manager.SetCoolDownOverride(T0 + 90, 5, 3);

  const std::string text = platform::json::ToJson(manager.GetData());
  // Compared as exact text because stored records are read back by these keys: renaming a field
  // would lose its value in existing saves.
  EXPECT_EQ(
      text,
      R"({"currentEnergy":6,"coolDownTimestamp":1700000000,"infiniteEnergyEndTimestamp":1700000050,)"
      R"("overrideEndTimestamp":1700000090,"overrideCoolDownTime":5,"overrideChargesPerCoolDownTime":3})");
  // The clock has not moved since the record was taken, so there is no regeneration to credit and
  // the two records must be equal.
  EnergyManager restored(config, platform::json::FromJson<EnergyData>(text));
  EXPECT_EQ(restored.GetData(), manager.GetData());
}

}  // namespace
}  // namespace hollin
