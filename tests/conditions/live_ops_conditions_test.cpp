// Conditions on the live operations (perks, milestone activities, merge events, timed temporary data)
// against doubles of their services, on the test clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/event_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/milestone_activity_matcher.h"
#include "conditions/perk_matcher.h"
#include "conditions/temporary_data_matcher.h"
#include "conditions/within_date_range_matcher.h"
#include "frame/time/time_extra.h"
#include "liveops/i_live_ops_activities_hook.h"
#include "liveops/i_perks_hook.h"
#include "liveops/live_ops_activity_updated_signal.h"
#include "liveops/milestone_live_ops_activity_signals.h"
#include "liveops/perks_unlocked_signal.h"
#include "tests/conditions/conditions_fixture.h"
#include "tests/conditions/temporary_data_double.h"

namespace hollin::testing {
namespace {

using Flips = std::vector<bool>;

struct PerksDouble final : IPerksHook {
  std::map<std::string, int, std::less<>> unlocked;
  // An id missing from the map is a locked perk. An id stored with level 0 is already unlocked, so
  // presence and level answer two different questions.
  std::optional<PerkInfo> GetPerkInfo(std::string_view id) const override {
    auto found = unlocked.find(id);
    if (found == unlocked.end()) return std::nullopt;
    return PerkInfo{found->first, found->second};
  }
};

struct ActivitiesDouble final : ILiveOpsActivitiesHook {
  std::map<std::string, bool> flags;
  // The answer has three states: true, false, and nullopt for an activity without an entry, which
  // the milestone test uses as "no saved data yet".
  std::optional<bool> MilestoneShouldActivateGameplayModifiers(const std::string& id) const override {
    auto found = flags.find(id);
    return found != flags.end() ? std::optional<bool>(found->second) : std::nullopt;
  }
};

// The double keeps at most one running event, with the configs stored apart from it, so a config
// can outlive its event.
struct EventsDouble final : IMergeEventsService {
  std::optional<MergeEventDataEntry> running;
  std::map<std::string, MergeEventConfigEntry> configs;
  // Looks at presence alone: an entry whose HasEnded is true still counts as active until
  // `running` is reset. That gap is the confirmation time the event test works with.
  bool IsEventActive() const override { return running.has_value(); }
  bool IsEventCodeActive(const std::string& code) const override { return running && running->code == code; }
  std::optional<MergeEventDataEntry> ActiveEventData() const override { return running; }
  // The pointer leads into the `configs` map, so it stays good while other codes are added but not
  // once its own entry is erased.
  const MergeEventConfigEntry* GetEventConfig(const std::string& code) const override {
    auto found = configs.find(code);
    return found != configs.end() ? &found->second : nullptr;
  }
};

class LiveOpsConditions : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    SetNow(Utc(2026, 6, 1, 10));
  }
  void TearDown() override {
    // The hooks were given plain pointers to members of this fixture, so they are cleared before
    // those members are destroyed. The base fixture is taken down last, the reverse of SetUp.
    Hook<IPerksHook>::ResetIf(&perks);
    Hook<ILiveOpsActivitiesHook>::ResetIf(&activities);
    Hook<IMergeEventsService>::ResetIf(&events);
    Hook<ITemporaryDataService>::ResetIf(temporaryData.get());
    ConditionsFixture::TearDown();
  }
  int64_t NowSeconds() const { return TimeExtra::ToUnixTimeSeconds(Now()); }

  // "festival", three days long, ends in `hoursLeft` hours.
  void RunFestival(double hoursLeft) {
    // The end is counted from the test clock at the time of the call, so the clock must be set
    // first. With 10 hours left it is now + 36000 seconds. A second call replaces the running
    // entry and so moves the end.
    events.running =
        MergeEventDataEntry{"festival", NowSeconds() + static_cast<int64_t>(hoursLeft * 3600), false};
    MergeEventConfigEntry& festival = events.configs["festival"];
    festival.code = "festival";
    festival.durationInDays = 3;
  }

  PerksDouble perks;
  ActivitiesDouble activities;
  EventsDouble events;
  // Created by the test that needs it rather than as a plain member, because its constructor takes
  // the fixture's clock.
  std::unique_ptr<TemporaryDataDouble> temporaryData;
};

TEST_F(LiveOpsConditions, PerkConditionsAndTheirPermanence) {
  auto locked = std::make_shared<PerkMatcher>();
  locked->perkId = "PiggyBankPerk";
  locked->isUnlocked = false;
  FlipRecorder recorder;
  // Subscribe returns the current result. Without a service even the "is locked" condition answers
  // false, and it neither calls itself final nor listens for the signal.
  EXPECT_FALSE(locked->Subscribe(recorder.Handler())) << "no perks service";
  EXPECT_FALSE(locked->IsPersistentState());
  EXPECT_EQ(Bus().SubscriberCount<PerksUnlockedSignal>(), 0u);
  // The listener has to leave here: a later Subscribe would be answered from the known false,
  // while a first one evaluates again and finds the service.
  locked->Unsubscribe(recorder.Handler());

  Hook<IPerksHook>::Set(&perks);
  EXPECT_TRUE(locked->Subscribe(recorder.Handler()));
  EXPECT_FALSE(locked->IsPersistentState());
  perks.unlocked["PiggyBankPerk"] = 0;
  // The map already holds PiggyBankPerk at this point, so an evaluation would flip the result. The
  // empty recorder shows that a signal without the matcher's own id is ignored.
  Bus().Fire(PerksUnlockedSignal{{"EnergyPerk"}});
  EXPECT_EQ(recorder.flips, Flips{}) << "another perk";
  Bus().Fire(PerksUnlockedSignal{{"EnergyPerk", "PiggyBankPerk"}});
  EXPECT_EQ(recorder.flips, Flips{false});
  // Being locked has failed and is reported as final, whereas the true result before the unlock
  // was not.
  EXPECT_TRUE(locked->IsPersistentState());
  locked->Unsubscribe(recorder.Handler());

  PerkMatcher secondLevel;
  secondLevel.perkId = "PiggyBankPerk";
  secondLevel.level = 1;
  // The perk is unlocked at level 0 and the condition asks for 1, so it fails without being final.
  // Reaching level 1 makes it true and final.
  EXPECT_FALSE(secondLevel.Matches());
  EXPECT_FALSE(secondLevel.IsPersistentState());
  perks.unlocked["PiggyBankPerk"] = 1;
  EXPECT_TRUE(secondLevel.Matches());
  EXPECT_TRUE(secondLevel.IsPersistentState());
}

TEST_F(LiveOpsConditions, AMilestoneActivityStartAndEndAreTheAnswer) {
  Hook<ILiveOpsActivitiesHook>::Set(&activities);
  auto matcher = std::make_shared<MilestoneActivityMatcher>();
  matcher->milestoneActivityId = "harvest";
  FlipRecorder recorder;
  EXPECT_FALSE(matcher->Subscribe(recorder.Handler()));
  // A start signal for another id must leave no trace: the recorder holds a single true after both
  // signals.
  Bus().Fire(MilestoneLiveOpsActivityStartedSignal{"orchard"});
  Bus().Fire(MilestoneLiveOpsActivityStartedSignal{"harvest"});
  EXPECT_EQ(recorder.flips, Flips{true}) << "without reading the saved data";
  // Unlike the start signal, an update makes the matcher ask the hook. The map has no "harvest"
  // entry yet, so the nullopt turns the true into false.
  Bus().Fire(LiveOpsActivityUpdatedSignal{"harvest", true, false});
  EXPECT_EQ(recorder.flips, (Flips{true, false})) << "no saved data yet";
  activities.flags["harvest"] = true;
  Bus().Fire(LiveOpsActivityUpdatedSignal{"harvest", true, false});
  // The flag is still true here, so the last false comes from the end signal itself and not from
  // the saved data.
  Bus().Fire(MilestoneLiveOpsActivityEndedSignal{"harvest"});
  EXPECT_EQ(recorder.flips, (Flips{true, false, true, false}));
  matcher->Unsubscribe(recorder.Handler());
}

TEST_F(LiveOpsConditions, EventConditionsFollowTheEventsStartAndFinish) {
  Hook<IMergeEventsService>::Set(&events);
  auto any = std::make_shared<EventMatcher>();
  // Three matchers see the same events: one accepts whichever event runs, one also counts the time
  // until the player confirms the end, and one holds while the festival is not running.
  any->anyEvent = true;
  auto confirmed = std::make_shared<EventMatcher>();
  confirmed->eventName = "festival";
  confirmed->includeEventEndConfirmationTime = true;
  auto notRunning = std::make_shared<EventMatcher>();
  notRunning->eventName = "festival";
  notRunning->eventIsActive = false;
  FlipRecorder anyFlips;
  FlipRecorder confirmedFlips;
  FlipRecorder notRunningFlips;
  EXPECT_FALSE(any->Subscribe(anyFlips.Handler()));
  EXPECT_FALSE(confirmed->Subscribe(confirmedFlips.Handler()));
  EXPECT_TRUE(notRunning->Subscribe(notRunningFlips.Handler()));
  EXPECT_EQ(notRunning->TimeToStart(), NEVER);

  // The service data is set before the event is invoked, so a matcher that queries the service
  // from its handler finds the festival running.
  RunFestival(10);
  events.OnEventStarted.Invoke(events.configs["festival"]);
  EXPECT_EQ(anyFlips.flips, Flips{true});
  EXPECT_EQ(confirmedFlips.flips, Flips{true});
  EXPECT_EQ(notRunningFlips.flips, Flips{false});

  // Its end time passed, the player has not confirmed it yet.
  events.running->HasEnded = true;
  // First of two finishes: the entry is still there with HasEnded set. The plain matcher turns
  // false, while the one that includes the confirmation time stays true.
  events.OnEventFinished.Invoke(events.configs["festival"], *events.running);
  EXPECT_EQ(anyFlips.flips, (Flips{true, false}));
  EXPECT_EQ(confirmedFlips.flips, Flips{true});
  // Copied because reset() destroys the stored entry, and the second finish still has to pass it
  // along.
  const MergeEventDataEntry ended = *events.running;
  events.running.reset();
  events.OnEventFinished.Invoke(events.configs["festival"], ended);
  EXPECT_EQ(confirmedFlips.flips, (Flips{true, false}));
  EXPECT_EQ(notRunningFlips.flips, (Flips{false, true}));

  // Disposed matchers let go of the service when they are destroyed.
  for (auto* matcher : {any.get(), confirmed.get(), notRunning.get()}) matcher->Dispose();
  // Drops the test's pointer to each matcher so that the handler counts below are read after
  // destruction. A handler left behind in the service would call into a dead object.
  any.reset();
  confirmed.reset();
  notRunning.reset();
  EXPECT_EQ(events.OnEventStarted.size(), 0u);
  EXPECT_EQ(events.OnEventFinished.size(), 0u);
}

TEST_F(LiveOpsConditions, EventCyclesCountFromTheEventsStart) {
  Hook<IMergeEventsService>::Set(&events);
  // Three days long with 10 hours left: it began 62 hours ago, 2 hours into its 4-hour cycle.
  RunFestival(10);
  EventMatcher matcher;
  matcher.eventName = "festival";
  EXPECT_TRUE(matcher.Matches());
  // 3 days are 72 hours, less the 10 left gives 62 since the start. 62 = 15 * 4 + 2, so the cycle
  // began 2 hours ago and has 2 hours to go.
  EXPECT_DOUBLE_EQ(matcher.SecondsSinceCycleStart(Now()), 2 * 3600.0);
  EXPECT_EQ(matcher.TimeToStart(), Hours(-2));
  EXPECT_EQ(matcher.TimeToEnd(), Hours(2));
  RunFestival(1);  // the event's end comes before the cycle's
  EXPECT_EQ(matcher.TimeToEnd(), Hours(1));
  // The duration is given in seconds and kept in whole hours: 25259 seconds become 7, and the odd
  // 59 are dropped.
  matcher.SetCycleDuration(7 * 3600 + 59);
  EXPECT_EQ(matcher.cycleDurationInHours, 7);
  // The double has a config for "festival" alone, so after the rename GetEventConfig returns null
  // and the matcher has no duration to build cycles from.
  matcher.SetEventName("harvest");
  EXPECT_EQ(matcher.ToString(), "EventMatcher: harvest [7 hours cycle]");
  EXPECT_FALSE(matcher.IsRecurring()) << "an event without a config";
}

TEST_F(LiveOpsConditions, ANonRecurringEventBesideADateRangeIsLeftOutOfTheWindowWithAWarning) {
  // No events service is hooked in this test, so the festival has no config and gives the group no
  // period. The window comes from the date range alone, 1 May to 1 July.
  auto event = std::make_shared<EventMatcher>();
  event->eventName = "festival";
  GroupMatcher group(MatcherEvaluationType::All,
                     {event, MakeRange("05/01/2026 00:00:00", "07/01/2026 00:00:00")});
  EXPECT_EQ(group.RangesFrom().UtcDateTime(), Utc(2026, 5, 1));
  EXPECT_EQ(group.RangesTo().UtcDateTime(), Utc(2026, 7, 1));
  // Both ends of the window were read above, yet the warning is logged a single time.
  EXPECT_EQ(CountWarnings("Schedule matcher EventMatcher has neither a period nor a range"), 1);
}

TEST_F(LiveOpsConditions, TemporaryDataWaitsForItsEntrysEndAndLooksAgainOnDeletion) {
  temporaryData = std::make_unique<TemporaryDataDouble>(*clock_);
  Hook<ITemporaryDataService>::Set(temporaryData.get());
  // The pair is the start and the length in seconds: begun 510 seconds ago and lasting 600, the
  // entry has 90 seconds left.
  temporaryData->entries["welcome_offer"] = {NowSeconds() - 510, 600};
  auto matcher = std::make_shared<TemporaryDataMatcher>();
  matcher->temporaryDataId = "welcome_offer";
  FlipRecorder recorder;
  EXPECT_TRUE(matcher->Subscribe(recorder.Handler()));
  EXPECT_EQ(matcher->TimeToEnd(), platform::TimeSpan::FromSeconds(90));
  EXPECT_EQ(matcher->TimeToStart(), platform::TimeSpan::FromSeconds(-510));
  EXPECT_EQ(matcher->RangesTo().UtcDateTime(), (Now() + platform::TimeSpan::FromSeconds(90)).UtcDateTime());
  const Timeline& timeline = matcher->GetUtcTimeline(Now(), Now() + Hours(1));
  ASSERT_EQ(timeline.Intervals().size(), 1u);
  EXPECT_TRUE(matcher->HasPendingWait());

  // The end is approached in two steps to pin the boundary: at 599 of 600 seconds the entry still
  // holds, at exactly 600 it is over.
  Advance(platform::TimeSpan::FromSeconds(89));
  EXPECT_EQ(recorder.flips, Flips{});
  Advance(platform::TimeSpan::FromSeconds(1));
  EXPECT_EQ(recorder.flips, Flips{false});
  EXPECT_FALSE(matcher->HasPendingWait());

  // A new entry, then its deletion: each looked at at once.
  temporaryData->entries["welcome_offer"] = {NowSeconds(), 600};
  // The new "welcome_offer" entry is already in place, so the unchanged flips show that a creation
  // under another id does not cause a look.
  temporaryData->OnEntryCreated.Invoke("other_entry");
  EXPECT_EQ(recorder.flips, Flips{false});
  temporaryData->OnEntryCreated.Invoke("welcome_offer");
  EXPECT_EQ(recorder.flips, (Flips{false, true}));
  // Erased before the event is invoked, so the matcher finds no entry when it looks. The wait for
  // the 600-second end must go with it, which HasPendingWait checks below.
  temporaryData->entries.erase("welcome_offer");
  temporaryData->OnEntryDeleted.Invoke("welcome_offer");
  EXPECT_EQ(recorder.flips, (Flips{false, true, false}));
  EXPECT_FALSE(matcher->HasPendingWait());
  EXPECT_EQ(matcher->TimeToStart(), NEVER);
  matcher->Unsubscribe(recorder.Handler());
}

}  // namespace
}  // namespace hollin::testing
