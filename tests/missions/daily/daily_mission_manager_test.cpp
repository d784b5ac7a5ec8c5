// The daily mission manager on a fake clock: the set topped up at each refresh and after a completion,
// the day's re-roll prices, the midnight and clock-shift refreshes, and records the save brings back.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frame/signals/time_shifted_signal.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_service.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/daily/mission_generator.h"
#include "platform/engine/json.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {
namespace {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

// Runs a DailyMissionManager on a hand-set clock, a scripted generator and in-memory save data,
// then compares the saved records with the missions built from them. Manager() wires the manager
// to the fixture's members and logs what it raises in activations, updates and refreshDates. A
// test sets config and data first, calls Manager(), and then acts through the manager member. The
// player's clock moves when a test assigns time.now or calls Advance; only Advance also steps the
// game's frames, so an assignment alone runs no timer.
class ClockTime final : public ITimeProvider {
 public:
  DateTimeOffset GetTime() const override { return now; }
  bool IsTimeReliable() const override { return true; }
  // 2026-03-14 at the given local clock time, two hours east of UTC.
  static DateTimeOffset At(int hour, int minute, double seconds) {
    // The Unspecified kind drops the UTC marking of the converted timestamp, so the offset passed
    // below alone places the time: At(0, 0, 0) is local midnight, which is 22:00 UTC on the day
    // before.
    const DateTime day = DateTime::SpecifyKind(DateTime::FromUnixSeconds(1'773'446'400),
                                               platform::DateTimeKind::Unspecified);  // 2026-03-14
    return DateTimeOffset(
        day.Add(TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(seconds)),
        TimeSpan::FromHours(2));
  }
  DateTimeOffset now = At(10, 0, 0);
};

// Hands out records asking for two wood items, numbered from 1; an empty script entry fails.
class ScriptedGenerator final : public IMissionGenerator {
 public:
  // Failed calls count in calls, while made grows only on success, so ids have no gaps. Each call
  // uses up one entry of failures, and once the list is empty calls succeed. With {false, true}
  // the first call returns number 1, the second nothing, the third number 2.
  std::optional<GeneratedMissionData> GenerateMission(const std::vector<ItemMissionObjective*>&) override {
    ++calls;
    if (!failures.empty() && failures.front()) {
      failures.erase(failures.begin());
      return std::nullopt;
    }
    if (!failures.empty()) failures.erase(failures.begin());
    return Record("daily_mission_daily_default_" + std::to_string(++made));
  }
  static GeneratedMissionData Record(const std::string& id, const std::string& definition = "daily_default") {
    GeneratedMissionData record;
    record.id = id;
    record.missionDefinitionId = definition;
    record.missionTitle = MissionGenerator::MISSION_TITLE;
    auto wood = std::make_shared<GeneratedMissionItemData>();
    // Tests set provider.usable under this id; holding the 2 asked for below makes the mission
    // completable.
    wood->id = "wood_1";
    wood->family = "wood";
    record.missionObjective.AddItemAmount(wood, 2);
    return record;
  }
  int calls = 0;
  int made = 0;
  // true: that call returns nothing.
  std::vector<bool> failures;
};

class DailyMissionManagerTest : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    StartService<SignalBusService>();
    StartService<TimeService>();
    definition.id = "daily_default";
    // The entry list is optional and has to exist before an entry can be added. The definition's
    // id must equal the default in Record, because saved records with a definition missing from
    // the table are dropped.
    table.missionDefinitionEntries.emplace();
    table.missionDefinitionEntries->emplace_back().config = &definition;
    config.defaultMissionDefinitionTableConfig = &table;
  }
  void TearDown() override {
    // Reset before the base teardown so that the manager does not outlive the services started in
    // SetUp.
    manager.reset();
    GameServicesFixture::TearDown();
  }

  DailyMissionManager& Manager() {
    DailyMissionManager::MissionServiceAccess access;
    // The callback looks up manager when it runs, since the member is assigned only after the
    // constructor has returned. refreshDates therefore holds the refreshes the manager asked for,
    // not a test's own RefreshMissions() calls.
    access.refresh = [this] {
      refreshDates.push_back(time.now.dateTime.Date());
      manager->RefreshMissions();
    };
    access.activeItemObjectives = [] { return std::vector<ItemMissionObjective*>{}; };
    // The new manager is constructed before the assignment destroys a previous one, so a test that
    // builds several resets the member first to keep two from sharing the same data.
    manager = std::make_unique<DailyMissionManager>(time, config, data, &generator, provider, access);
    manager->OnMissionFirstActivation += platform::Delegate<void(std::shared_ptr<IMission>)>::FromLambda(
        [this](std::shared_ptr<IMission> mission) { activations.push_back(mission->Id()); });
    manager->OnMissionUpdated += platform::Delegate<void(std::shared_ptr<IMission>)>::FromLambda(
        [this](std::shared_ptr<IMission> mission) { updates.push_back(mission->Id()); });
    return *manager;
  }

  // Moves the player's clock and the game clock together, in frames of `dt` seconds.
  void Advance(double seconds, double dt = 0.1) {
    // The small margin absorbs rounding: ten additions of 0.1 stop just short of 1.0, and without
    // it Advance(1.0) would run an eleventh frame.
    for (double passed = 0; passed + 1e-9 < seconds; passed += dt) {
      // The clock moves before the frame, so whatever runs in Step already reads the later time.
      time.now = time.now + TimeSpan::FromSeconds(dt);
      Step(1, dt);
    }
  }

  // Ids in save order. This can differ from MissionIds(): a re-roll replaces the record in place
  // but puts the new mission at the end.
  std::vector<std::string> RecordIds() const {
    std::vector<std::string> ids;
    for (const auto& record : data.generatedMissionData) ids.push_back(record.id);
    return ids;
  }
  std::vector<std::string> MissionIds() const {
    std::vector<std::string> ids;
    for (const auto& mission : manager->Missions()) ids.push_back(mission->Id());
    return ids;
  }

  ClockTime time;
  DailyMissionDefinitionConfig definition;
  DailyMissionDefinitionTableConfig table;
  DailyMissionGeneratorConfig config;
  DailyMissionData data;
  ScriptedGenerator generator;
  FakeMissionsProvider provider;
  std::unique_ptr<DailyMissionManager> manager;
  std::vector<std::string> activations;
  std::vector<std::string> updates;
  std::vector<DateTime> refreshDates;
};

// The maximum limits creation only, so the refresh adds the maximum less the saved count, or
// nothing when that is negative: 2 allowed and 0 saved gives 2 calls, 1 allowed and 3 saved gives
// none and keeps all 3.
TEST_F(DailyMissionManagerTest, RefreshTopsUpToTheMaximumAndKeepsALongerSavedListWhole) {
  struct Case {
    const char* name;
    int maximum;
    int saved;
    int records;
    int generated;
  };
  const Case cases[] = {
      {"none yet, one allowed", 1, 0, 1, 1},
      {"one active", 1, 1, 1, 0},
      {"three saved, one allowed", 1, 3, 3, 0},
      {"none allowed", 0, 0, 0, 0},
      {"two allowed", 2, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old manager goes before the data and generator it was given are overwritten. The fresh
    // generator also restarts the call count and the numbering for each case.
    manager.reset();
    data = {};
    generator = {};
    activations.clear();
    config.maxConcurrentDailyMissions = c.maximum;
    for (int i = 0; i < c.saved; ++i)
      data.generatedMissionData.push_back(ScriptedGenerator::Record("saved_" + std::to_string(i)));
    Manager().RefreshMissions();
    EXPECT_EQ(static_cast<int>(data.generatedMissionData.size()), c.records);
    EXPECT_EQ(generator.calls, c.generated);
    // Saved missions are built too, but only new ones count as first activations.
    EXPECT_EQ(MissionIds(), RecordIds());
    EXPECT_EQ(static_cast<int>(activations.size()), c.generated);
    // The creation time stays 0 when the refresh only rebuilds saved missions, so restoring a save
    // does not pass for creating one.
    EXPECT_EQ(data.lastMissionCreationUnixTimestamp != 0, c.generated > 0);
    manager->RefreshMissions();
    EXPECT_EQ(generator.calls, c.generated) << "a second refresh creates nothing";
  }
}

TEST_F(DailyMissionManagerTest, CompletingRemovesTheRecordAndTheNextRefreshCreatesTheNextMission) {
  Manager().RefreshMissions();
  // A copy of the shared pointer keeps the mission alive for the phase check after the manager has
  // removed it from its list.
  auto first = manager->Missions().front();
  updates.clear();
  manager->CompleteMission(first);
  EXPECT_EQ(first->GetMissionPhase(), MissionPhase::Completed);
  EXPECT_TRUE(manager->Missions().empty());
  EXPECT_TRUE(data.generatedMissionData.empty());
  EXPECT_EQ(updates, std::vector<std::string>{first->Id()});

  // Completion leaves both lists empty; the replacement appears only with this refresh, and its
  // number 2 shows that the generator was asked again.
  manager->RefreshMissions();
  EXPECT_EQ(RecordIds(), std::vector<std::string>{"daily_mission_daily_default_2"});
  EXPECT_EQ(activations.back(), "daily_mission_daily_default_2");
}

TEST_F(DailyMissionManagerTest, FailedGenerationLogsAndStopsCreating) {
  config.maxConcurrentDailyMissions = 3;
  // The first call succeeds and the second fails. Three missions are allowed, yet a third call is
  // not made, so calls ends at 2 and the one mission already made is kept.
  generator.failures = {false, true};
  Manager().RefreshMissions();
  EXPECT_EQ(generator.calls, 2);
  EXPECT_EQ(RecordIds(), std::vector<std::string>{"daily_mission_daily_default_1"});
  const auto errors = loggedErrors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), DailyMissionManager::GENERATION_FAILED), 1);
}

TEST_F(DailyMissionManagerTest, SavedRecordsComeBackWithTheirPhaseAndUnknownDefinitionsAreDropped) {
  auto fresh = ScriptedGenerator::Record("phase_none");
  auto resumed = ScriptedGenerator::Record("phase_resources");
  resumed.missionPhase = MissionPhase::Resources;
  // Through the save's text, as after a restart.
  DailyMissionData saved;
  saved.generatedMissionData = {fresh, ScriptedGenerator::Record("gone", "removed_definition"), resumed};
  platform::json::FromJsonOverwrite(platform::json::ToJson(saved, false), data);
  // Two allowed equals the two records that survive, so no top-up is due. With three allowed, the
  // dropped record would leave room and the generator would be called.
  config.maxConcurrentDailyMissions = 2;

  Manager().RefreshMissions();
  EXPECT_EQ(RecordIds(), (std::vector<std::string>{"phase_none", "phase_resources"}));
  EXPECT_EQ(generator.calls, 0);
  // The phase is written back to the records as well: phase_none was saved without one being set
  // and now reads Resources, like the record that was resumed.
  for (const auto& record : data.generatedMissionData)
    EXPECT_EQ(record.missionPhase, MissionPhase::Resources);
  ASSERT_EQ(manager->Missions().size(), 2u);
  EXPECT_EQ(manager->Missions()[1]->GetMissionPhase(), MissionPhase::Resources);
  EXPECT_TRUE(activations.empty());
}

TEST_F(DailyMissionManagerTest, CompletabilityRaisesAnUpdateOnlyWhenItChanges) {
  Manager().RefreshMissions();
  auto mission = manager->Missions().front();
  updates.clear();
  manager->CheckForMissionCompletability();
  EXPECT_TRUE(updates.empty());
  // Going from nothing to the 2 wood needed flips the state. The first check below reports it and
  // the second finds no change, so one update is heard for two checks.
  provider.usable["wood_1"] = 2;
  manager->CheckForMissionCompletability();
  manager->CheckForMissionCompletability();
  EXPECT_TRUE(mission->IsCompletable());
  EXPECT_EQ(mission->Progress(), (MissionProgress{2.0, 2.0}));
  EXPECT_EQ(updates, std::vector<std::string>{mission->Id()});
  // One wood short flips the state back, and losing completability raises an update just as
  // gaining it does.
  provider.usable["wood_1"] = 1;
  manager->CheckForMissionCompletability();
  EXPECT_FALSE(mission->IsCompletable());
  EXPECT_EQ(updates.size(), 2u);
}

TEST_F(DailyMissionManagerTest, SevenReRollsInADayCostMoreEachTimeAndTheNextDayStartsFree) {
  Manager().RefreshMissions();
  std::vector<int> prices;
  std::vector<int> pricesHeardByListeners;
  manager->OnDailyMissionReRoll +=
      platform::Delegate<void(std::shared_ptr<IMission>, const GeneratedMissionData&,
                              std::shared_ptr<IMission>, bool)>::FromLambda([&](std::shared_ptr<IMission>,
                                                                                const GeneratedMissionData&,
                                                                                std::shared_ptr<IMission>,
                                                                                bool) {
        // The price heard here equals the one read before the call, so the event is raised before
        // the re-roll count grows. Counting first would make listeners hear 5 for the free
        // re-roll.
        pricesHeardByListeners.push_back(manager->GetNextReRollPrice());
      });
  for (int i = 0; i < 8; ++i) {
    prices.push_back(manager->GetNextReRollPrice());
    // Each re-roll gives the mission a new id, so the front id is read afresh. Only the first pass
    // sends true for the free flag.
    ASSERT_NE(manager->ReplaceMission(MissionIds().front(), manager->IsFreeReRollAvailable()), nullptr);
    time.now = time.now + TimeSpan::FromMinutes(30);
  }
  // The price rises by 5 per re-roll and stops at 30, reached on the seventh. The last re-roll is
  // at 13:30, so all eight fall on one day, and the free one counts too.
  EXPECT_EQ(prices, (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 30}));
  EXPECT_EQ(pricesHeardByListeners, prices);
  EXPECT_EQ(data.currentDayReRollCount, 8);

  // One second past local midnight is still 22:00:01 UTC on the 14th, the same UTC day as the last
  // re-roll. A free re-roll here shows that the day follows the player's local date.
  time.now = ClockTime::At(0, 0, 1) + TimeSpan::FromDays(1);
  EXPECT_TRUE(manager->IsFreeReRollAvailable());
  EXPECT_EQ(manager->GetNextReRollPrice(), 0);
  manager->ReplaceMission(MissionIds().front(), true);
  // The count restarts at 1 for the new day instead of going on to 9.
  EXPECT_EQ(data.currentDayReRollCount, 1);
  EXPECT_EQ(data.lastReRollUnixTimestamp, time.now.ToUnixTimeSeconds());
}

TEST_F(DailyMissionManagerTest, FirstReRollOfADayIsFreeEvenWithoutFreeReRolls) {
  config.freeReRollsPerDay = 0;
  Manager().RefreshMissions();
  EXPECT_TRUE(manager->IsFreeReRollAvailable());
  manager->ReplaceMission(MissionIds().front(), true);
  EXPECT_FALSE(manager->IsFreeReRollAvailable());
  // With the setting left alone, the second re-roll costs 5; without a free allowance the same
  // single re-roll already puts the price one step further, at 10.
  EXPECT_EQ(manager->GetNextReRollPrice(), 10);
}

TEST_F(DailyMissionManagerTest, AReRollKeepsThePositionAndAFailedOneChangesNothing) {
  config.maxConcurrentDailyMissions = 2;
  Manager().RefreshMissions();
  activations.clear();
  std::vector<std::string> heard;
  manager->OnDailyMissionReRoll += platform::Delegate<void(
      std::shared_ptr<IMission>, const GeneratedMissionData&, std::shared_ptr<IMission>,
      bool)>::FromLambda([&](std::shared_ptr<IMission> old, const GeneratedMissionData& record,
                             std::shared_ptr<IMission> fresh, bool free) {
    // The record handed to listeners is the replaced one, so its id matches the old mission and
    // not the fresh one.
    heard.push_back(old->Id() + ">" + record.id + ">" + fresh->Id() + (free ? " free" : " paid"));
  });
  auto created = manager->ReplaceMission("daily_mission_daily_default_1", false);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(RecordIds(),
            (std::vector<std::string>{"daily_mission_daily_default_3", "daily_mission_daily_default_2"}));
  EXPECT_EQ(MissionIds(),
            (std::vector<std::string>{"daily_mission_daily_default_2", "daily_mission_daily_default_3"}));
  EXPECT_EQ(
      heard,
      std::vector<std::string>{
          "daily_mission_daily_default_1>daily_mission_daily_default_1>daily_mission_daily_default_3 paid"});
  EXPECT_EQ(activations, std::vector<std::string>{"daily_mission_daily_default_3"});

  // The single failure is used up by the first call below. The unknown id is then refused although
  // the generator would succeed again, and neither call changes the records, the count or the
  // events heard.
  generator.failures = {true};
  const int count = data.currentDayReRollCount;
  EXPECT_EQ(manager->ReplaceMission("daily_mission_daily_default_2", true), nullptr);
  EXPECT_EQ(manager->ReplaceMission("no_such_mission", true), nullptr);
  EXPECT_EQ(RecordIds(),
            (std::vector<std::string>{"daily_mission_daily_default_3", "daily_mission_daily_default_2"}));
  EXPECT_EQ(data.currentDayReRollCount, count);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DailyMissionManagerTest, TheMidnightRefreshRunsOnceJustAfterTheDateChanged) {
  time.now = ClockTime::At(23, 59, 30.4);
  // 29.6 seconds remain and the fraction is dropped. A timer set to just these 29 seconds would
  // fire before midnight, while the date is still the old one.
  EXPECT_EQ(Manager().GetSecondsToEndOfDay(), 29);
  Advance(29.5);
  EXPECT_TRUE(refreshDates.empty()) << "the date has not changed yet";
  // This takes the clock from 23:59:59.9 to 00:00:00.9, so the refresh has to come within the
  // first second of the new day.
  Advance(1.0);
  ASSERT_EQ(refreshDates.size(), 1u);
  EXPECT_EQ(refreshDates[0], ClockTime::At(0, 0, 0).dateTime.AddDays(1));
  // Re-armed for the next midnight, not for every frame until it.
  Advance(5.0);
  EXPECT_EQ(refreshDates.size(), 1u);
  EXPECT_EQ(data.generatedMissionData.size(), 1u);
}

TEST_F(DailyMissionManagerTest, AShiftedClockRefreshesAtOnceAndReArmsTheMidnightTimer) {
  Manager();
  // The manager was set up at 10:00, 14 hours before midnight. Without re-arming on the signal,
  // its timer would still be waiting for those hours and the second refresh would not come.
  time.now = ClockTime::At(23, 59, 58.0);
  Bus().Fire(TimeShiftedSignal{});
  EXPECT_EQ(refreshDates.size(), 1u);
  // The clock now reads 00:00:00.5: midnight has passed, but only 2.5 of the timer's 3 seconds
  // have, so no second refresh is due yet.
  Advance(2.5);
  EXPECT_EQ(refreshDates.size(), 1u);
  Advance(1.0);
  EXPECT_EQ(refreshDates.size(), 2u) << "armed for the new midnight, 3 s away";
}

TEST_F(DailyMissionManagerTest, DisposedManagerHearsNoMoreClockEvents) {
  Manager().Dispose();
  Bus().Fire(TimeShiftedSignal{});
  time.now = ClockTime::At(23, 59, 59.0);
  // 25 hours from 23:59:59 cross two midnights and also outlast the 14 hours to midnight at
  // construction, so a timer left running by Dispose would show up in refreshDates.
  Advance(90000.0, 10.0);
  EXPECT_TRUE(refreshDates.empty());
}

}  // namespace
}  // namespace hollin::testing
