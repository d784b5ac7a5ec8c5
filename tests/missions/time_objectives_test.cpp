// Missions that wait: the time objective counts from its saved start, the waiting objective until its
// schedule next holds, one timer wakes the waiting missions at the earliest deadline, and the device
// notification names the next timer worth telling about.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/within_date_range_matcher.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "missions/mission_updated_signal.h"
#include "missions/missions_types.h"
#include "missions/model/mission.h"
#include "missions/model/mission_game_data.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/service/mission_time_progress_manager.h"
#include "missions/service/mission_timer_notification_action.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

// The game's clock is the device's fake clock, seen at a local offset the test picks.
class DeviceTimeProvider final : public ITimeProvider {
 public:
  explicit DeviceTimeProvider(const platform::FakeClock& clock) : clock_(clock) {}
  DateTimeOffset GetTime() const override {
    return DateTimeOffset(DateTime::SpecifyKind(clock_.UtcNow(), platform::DateTimeKind::Utc))
        .ToOffset(offset);
  }
  bool IsTimeReliable() const override { return true; }
  TimeSpan offset;

 private:
  const platform::FakeClock& clock_;
};

class TimeObjectives : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterConditionsTypes();
    RegisterMissionsTypes();
    StartService<SignalBusService>();
    timeService = &StartService<TimeService>();
    time = std::make_shared<DeviceTimeProvider>(clock());
    TimeProviderStatic::Set(time);
    // Waits of hours pass in one frame.
    platform::Time::maximumDeltaTime = 1e9f;
  }
  void TearDown() override {
    manager.reset();
    GameServicesFixture::TearDown();
  }

  int64_t Now() const { return time->GetTime().ToUnixTimeSeconds(); }
  void SetUtc(int year, int month, int day, int hour) {
    clock().SetUtcNow(DateTime(year, month, day, hour, 0, 0, platform::DateTimeKind::Utc));
  }

  // A graph mission whose only objective is `objective`, already in its phase.
  std::shared_ptr<Mission> AddMission(const std::string& id, std::shared_ptr<IMissionObjective> objective) {
    auto& config = *configs.emplace_back(std::make_unique<MissionConfig>());
    config.id = id;
    config.missionObjectives.push_back(std::move(objective));
    record.missionProgressDataList.emplace_back(id);
    auto mission = std::make_shared<Mission>(config, provider, record);
    mission->SetMissionPhase(config.missionObjectives.front()->RelevantMissionPhase());
    return mission;
  }
  std::shared_ptr<Mission> TimeMission(const std::string& id, int64_t duration, int64_t startedAgo) {
    auto objective = std::make_shared<TimeMissionObjective>();
    objective->durationInSeconds = duration;
    auto mission = AddMission(id, objective);
    record.FindProgress(id)->timeObjectiveStartedTimeInSeconds = Now() - startedAgo;
    return mission;
  }

  // The mission service's part: the record by id, and every report becomes a signal.
  void MakeManager() {
    MissionTimeProgressManager::Sources sources;
    sources.missionData = [this](const IMission& mission) -> void* {
      return record.FindProgress(mission.Id());
    };
    sources.missionUpdated = [this](const MissionTimeProgressManager::MissionPtr& mission) {
      reported.push_back(mission->Id());
      Bus().Fire(MissionUpdatedSignal{mission});
    };
    manager = std::make_unique<MissionTimeProgressManager>(std::move(sources), timeService, &Bus());
  }
  void Update(const std::shared_ptr<IMission>& mission) { Bus().Fire(MissionUpdatedSignal{mission}); }
  // A time mission that starts now, told to the manager.
  std::shared_ptr<Mission> Tracking(const std::string& id, int64_t duration) {
    auto mission = TimeMission(id, duration, 0);
    Update(mission);
    return mission;
  }
  std::vector<std::string> Tracked() const {
    std::vector<std::string> ids;
    for (const auto& entry : manager->MissionsInTimeProgress()) ids.push_back(entry.mission->Id());
    return ids;
  }

  TimeService* timeService = nullptr;
  std::shared_ptr<DeviceTimeProvider> time;
  testing::FakeMissionsProvider provider;
  MissionGameData record;
  std::vector<std::unique_ptr<MissionConfig>> configs;
  std::unique_ptr<MissionTimeProgressManager> manager;
  std::vector<std::string> reported;
};

TEST_F(TimeObjectives, ATimeObjectiveCountsFromItsSavedStartAndStopsAtASkip) {
  struct Case {
    const char* name;
    int64_t startedAgo;    // -1: never started
    int64_t skippedAfter;  // 0: not skipped
    double done;
    int64_t left;
    bool fulfilled;
  };
  const Case cases[] = {
      {"running", 1000, 0, 1000, 2600, false},
      {"not started", -1, 0, 0, 3600, false},
      {"over", 5000, 0, 3600, 0, true},
      {"skipped after 500 s", 4000, 500, 500, 3100, false},
  };
  for (const Case& c : cases) {
    TimeMissionObjective objective;
    objective.durationInSeconds = 3600;
    MissionProgressData data("orchard_02");
    if (c.startedAgo >= 0) data.timeObjectiveStartedTimeInSeconds = Now() - c.startedAgo;
    if (c.skippedAfter != 0)
      objective.ObjectiveSkippedUnixTimestamp = data.timeObjectiveStartedTimeInSeconds + c.skippedAfter;
    EXPECT_EQ(objective.GetProgress(provider, &data), (MissionProgress{c.done, 3600})) << c.name;
    EXPECT_EQ(objective.GetTimeLeftToCompletion(&data), c.left) << c.name;
    EXPECT_EQ(objective.IsFulfilled(provider, &data), c.fulfilled) << c.name;
  }
  EXPECT_TRUE(loggedErrors().empty()) << ::testing::PrintToString(loggedErrors());

  // The phase's start is now; a record without its mission id does not count.
  TimeMissionObjective objective;
  objective.durationInSeconds = 60;
  MissionProgressData data("orchard_02");
  objective.SetupForInitialMissionPhase(&data);
  EXPECT_EQ(data.timeObjectiveStartedTimeInSeconds, Now());
  clock().AdvanceSeconds(60);
  EXPECT_TRUE(objective.IsFulfilled(provider, &data));
  data.missionId.clear();
  EXPECT_FALSE(objective.IsFulfilled(provider, &data));
  EXPECT_FALSE(objective.IsFulfilled(provider, nullptr));
  EXPECT_EQ(loggedErrors(), (std::vector<std::string>(2, TimeMissionObjective::MISSING_MISSION_ID_ERROR)));
}

TEST_F(TimeObjectives, AWaitingObjectiveEndsWhenItsScheduleBegins) {
  // The market's days in local clock time: Mondays, Wednesdays, Fridays and Saturdays.
  auto marketDays = [] {
    auto days = std::make_shared<DaysOfWeekMatcher>();
    days->daysOfWeekSerialized = 2 + 8 + 32 + 64;
    days->utcTime = false;
    return days;
  };
  auto past = std::make_shared<WithinDateRangeMatcher>();
  past->from = "01/01/2020 00:00:00";
  past->to = "01/02/2020 00:00:00";
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<IReactiveMatcher>> matchers;
    int utcHour;  // on Sunday 2026-01-04, seen at +02:00
    int64_t left;
    bool fulfilled;
  };
  const std::vector<Case> cases = {
      {"a market day has begun", {marketDays()}, 23, 0, true},       // Monday 01:00 local
      {"the market opens in 2 h", {marketDays()}, 20, 7200, false},  // Sunday 22:00 local
      {"nothing ahead", {past}, 20, 0, true},
      {"an empty group", {}, 20, 0, true},
  };
  for (const Case& c : cases) {
    time->offset = TimeSpan::FromHours(2);
    SetUtc(2026, 1, 4, c.utcHour);
    WaitingMissionObjective objective;
    objective.groupMatcher.matchers = c.matchers;
    MissionProgressData data("market_02");
    EXPECT_EQ(objective.GetTimeLeftToCompletion(&data), c.left) << c.name;
    // The first read of an entry without a start writes it.
    const MissionProgress progress = objective.GetProgress(provider, &data);
    EXPECT_EQ(data.waitingObjectiveStartedTimeInSeconds, Now()) << c.name;
    EXPECT_EQ(progress, (MissionProgress{0, static_cast<double>(c.left)})) << c.name;
    EXPECT_EQ(objective.IsFulfilled(provider, &data), c.fulfilled) << c.name;
    objective.Dispose();
  }

  // Started an hour ago with the opening an hour ahead: half-way.
  SetUtc(2026, 1, 4, 21);  // Sunday 23:00 local
  WaitingMissionObjective objective;
  objective.groupMatcher.matchers = {marketDays()};
  MissionProgressData data("market_02");
  data.waitingObjectiveStartedTimeInSeconds = Now() - 3600;
  EXPECT_EQ(objective.GetProgress(provider, &data), (MissionProgress{3600, 7200}));
  objective.Dispose();
}

TEST_F(TimeObjectives, OneTimerWakesTheMissionOnceAtItsDeadline) {
  MakeManager();
  auto mission = TimeMission("orchard_02", 3600, 1000);
  Update(mission);
  EXPECT_EQ(Tracked(), std::vector<std::string>{"orchard_02"});
  // Further updates neither add it again nor report it.
  Update(mission);
  EXPECT_EQ(Tracked().size(), 1u);

  Step(1, 2599);
  EXPECT_TRUE(reported.empty());
  EXPECT_NE(mission->GetMissionPhaseState(), MissionPhaseState::Completable);
  Step(1, 1);
  EXPECT_EQ(reported, std::vector<std::string>{"orchard_02"});
  EXPECT_EQ(mission->GetMissionPhaseState(), MissionPhaseState::Completable);
  EXPECT_TRUE(Tracked().empty());
  Step(3, 3600);
  EXPECT_EQ(reported.size(), 1u) << "the timer fired once";

  // A Completable mission or one without a time objective is not tracked.
  Update(mission);
  auto items = AddMission("intro_01", std::make_shared<ItemMissionObjective>());
  Update(items);
  EXPECT_TRUE(Tracked().empty());
}

TEST_F(TimeObjectives, TheEarliestDeadlineComesFirstAndAPassedOneFinishesAtOnce) {
  MakeManager();
  Tracking("late", 300);
  Tracking("early", 100);
  Step(1, 100);
  EXPECT_EQ(reported, std::vector<std::string>{"early"});
  Step(1, 200);
  EXPECT_EQ(reported, (std::vector<std::string>{"early", "late"}));

  // The device clock moved past a deadline: the next re-arm finishes it without waiting.
  auto moved = Tracking("moved", 600);
  clock().SetUtcNow(clock().UtcNow() + TimeSpan::FromSeconds(700));
  Tracking("other", 5000);
  EXPECT_EQ(reported.back(), "moved");
  EXPECT_EQ(moved->GetMissionPhaseState(), MissionPhaseState::Completable);
  EXPECT_EQ(Tracked(), std::vector<std::string>{"other"});

  // A waiting schedule that already holds is finished as soon as it is tracked.
  Update(AddMission("market_02", std::make_shared<WaitingMissionObjective>()));
  EXPECT_EQ(reported.back(), "market_02");
}

TEST_F(TimeObjectives, TheDebugTimeShiftRecomputesEveryDeadline) {
  MakeManager();
  auto shortWait = Tracking("short", 600);
  Tracking("long", 7200);
  // An hour passes on the device clock alone, as the debug time shift moves it.
  clock().SetUtcNow(clock().UtcNow() + TimeSpan::FromHours(1));
  manager->UpdateAllMissionTimes();
  // Both reported with their new deadline, and the passed one finished.
  EXPECT_EQ(reported, (std::vector<std::string>{"short", "long", "short"}));
  EXPECT_EQ(shortWait->GetMissionPhaseState(), MissionPhaseState::Completable);
  ASSERT_EQ(Tracked(), std::vector<std::string>{"long"});
  EXPECT_EQ(manager->MissionsInTimeProgress().front().deadline.ToUnixTimeSeconds(), Now() + 3600);

  // After Dispose nothing fires any more.
  manager->Dispose();
  Step(1, 7200);
  EXPECT_EQ(reported.size(), 3u);
}

TEST_F(TimeObjectives, TheNotificationNamesTheShortestTimerAboveTheMinimum) {
  auto ripening = TimeMission("ripening", 3600, 1000);  // 2600 s left
  auto soon = TimeMission("soon", 600, 100);            // 500 s left
  auto done = TimeMission("done", 600, 100);
  for (auto* mission : {ripening.get(), soon.get()})
    mission->SetMissionPhaseState(MissionPhaseState::InProgress);
  done->SetMissionPhaseState(MissionPhaseState::Completable);
  const std::vector<std::shared_ptr<IMission>> missions = {ripening, soon, done};
  auto data = [this](const IMission& mission) -> void* { return record.FindProgress(mission.Id()); };
  struct Case {
    int64_t minimum;
    int64_t seconds;
  };
  for (const Case& c : {Case{0, 500}, Case{499, 500}, Case{500, 2600}, Case{2600, -1}}) {
    EXPECT_EQ(MissionTimerNotificationAction::NextTimerSeconds(missions, data, c.minimum), c.seconds)
        << c.minimum;
  }
}

}  // namespace
}  // namespace hollin
