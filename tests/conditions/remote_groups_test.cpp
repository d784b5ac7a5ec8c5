// Condition sets kept in assets and replaced by remote values, the collection of such groups, and the
// vendor schedule's cycle times.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/always_active_matcher.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/group_so_matcher.h"
#include "conditions/matcher_schedule.h"
#include "conditions/matchers_collection.h"
#include "conditions/within_date_range_matcher.h"
#include "platform/async/task.h"
#include "save/remote_config/remote_config_service.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// The name stops before the assembly part that a full type name carries after a comma. The remote
// value in the first test is read with this shorter form, as the cast to WithinDateRangeMatcher
// there confirms.
constexpr const char* RANGE_TYPE = "games.velmora.tarnwick.WithinDateRangeMatcher";

class RemoteGroupsTest : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    // At this hour both members of the asset's set hold, so the set, which needs all of them,
    // answers true. A false answer in these tests can therefore only come from a remote value that
    // has taken its place.
    SetNow(Utc(2026, 3, 1, 6));  // a Sunday
    source_ = std::make_shared<MapSource>();
    RemoteConfigService::SetSource(source_);
    data_.groupMatcherId = "E";
    data_.evaluationType = MatcherEvaluationType::All;
    auto sunday = std::make_shared<DaysOfWeekMatcher>();
    sunday->SetDaysOfWeek(DateTimeHelper::DayOfWeekFlag::Sunday);
    data_.matchers = {sunday, std::make_shared<AlwaysActiveMatcher>()};
  }
  void TearDown() override {
    // The source is set on the class and not on an instance, so it has to be cleared here or it
    // would stay set after this fixture is gone.
    RemoteConfigService::SetSource(nullptr);
    ConditionsFixture::TearDown();
  }

  // Fetches the source's values again and activates them.
  void Activate() {
    // Needs StartRemote first, since remote_ is null until then. Edits to the source's values
    // reach a group only through this call. A failed ASSERT leaves this helper but not the calling
    // test, which goes on to its own checks.
    auto started = remote_->Start();
    ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); }));
  }
  void StartRemote() { remote_ = &StartService<RemoteConfigService>(); }

  std::shared_ptr<MapSource> source_;
  RemoteConfigService* remote_ = nullptr;
  GroupSOMatcherData data_;
  // As a fixture member the recorder outlives the groups declared inside a test body, so a group
  // that still has its handler at the end of a test never holds one to a destroyed recorder.
  FlipRecorder listener;
};

// Subscribe returns the starting answer and the recorder holds only later changes. The answer
// starts true, turns false under the remote range, and turns true again once the key is gone,
// which gives flips of false, true.
TEST_F(RemoteGroupsTest, ARemoteValueReplacesTheAssetsSetAndItsRemovalBringsItBack) {
  StartRemote();
  GroupSOMatcher group(&data_);
  EXPECT_EQ(group.Id(), "E");
  EXPECT_TRUE(group.Subscribe(listener.Handler()));
  ASSERT_EQ(group.Matchers().size(), 2u);
  EXPECT_NE(group.Matchers()[0], data_.matchers[0]) << "the group watches copies, never the asset's members";
  // The group already has a listener at this point, so a count of zero here means its subscription
  // went to the copy and left the shared asset untouched.
  EXPECT_EQ(dynamic_cast<DaysOfWeekMatcher&>(*data_.matchers[0]).ListenerCount(), 0u);

  // The key is "matcher_" followed by the group's id. Type 1 is All, and the only member is a
  // range in 2030, which is closed on a clock in March 2026. MatcherData is itself JSON kept as a
  // string, hence the escaped quotes.
  source_->values["matcher_E"] =
      R"({"EvaluationType":1,"Matchers":[{"MatcherType":")" + std::string(RANGE_TYPE) +
      R"(","MatcherData":"{\"from\":\"01/01/2030 00:00:00\",\"to\":\"12/31/2030 00:00:00\"}"}]})";
  Activate();
  EXPECT_EQ(listener.flips, (std::vector<bool>{false}));
  ASSERT_EQ(group.Matchers().size(), 1u);
  EXPECT_NE(dynamic_cast<WithinDateRangeMatcher*>(group.Matchers()[0].get()), nullptr);

  Activate();
  EXPECT_EQ(listener.flips, (std::vector<bool>{false})) << "the same set again reports nothing";

  source_->values.erase("matcher_E");
  Activate();
  EXPECT_EQ(listener.flips, (std::vector<bool>{false, true}));
  EXPECT_EQ(group.Matchers().size(), 2u);
}

// The value is cut off inside its list and is in the source before the service starts, so the
// group meets it at its first use. The asset's set answers true throughout, which is why the
// listener hears nothing.
TEST_F(RemoteGroupsTest, ARemoteValueThatDoesNotReadFallsBackToTheAssetOncePerActivation) {
  source_->values["matcher_E"] = R"({"EvaluationType":1,"Matchers":[)";
  StartRemote();
  GroupSOMatcher group(&data_);
  EXPECT_TRUE(group.Matches());
  group.Subscribe(listener.Handler());
  EXPECT_TRUE(group.Matches());
  EXPECT_EQ(group.Matchers().size(), 2u);
  // Matches, Subscribe, a second Matches and Matchers have all used the group by now. One warning
  // means the failed read is remembered and not tried again at each use.
  EXPECT_EQ(CountWarnings("Remote matcher group matcher_E does not parse; using the asset's set"), 1);
  Activate();
  // The count is kept because the test fixes only a lower bound for an activation. What must hold
  // exactly is that the three evaluations that follow add nothing to it.
  const int afterActivation =
      CountWarnings("Remote matcher group matcher_E does not parse; using the asset's set");
  EXPECT_GE(afterActivation, 2) << "named again at the next activation";
  for (int i = 0; i < 3; ++i) group.Matches();
  EXPECT_EQ(CountWarnings("Remote matcher group matcher_E does not parse"), afterActivation)
      << "not at every evaluation";
  EXPECT_TRUE(listener.flips.empty());
}

// StartRemote is not called, so the group works without the service and takes its members from the
// asset. Subscribing to the group also sets its members watching.
TEST_F(RemoteGroupsTest, WithoutRemoteConfigurationTheAssetsSetIsUsedAndRestingDropsIt) {
  GroupSOMatcher group(&data_);
  EXPECT_TRUE(group.Matches());
  group.Subscribe(listener.Handler());
  auto* member = dynamic_cast<DaysOfWeekMatcher*>(group.Matchers()[0].get());
  ASSERT_NE(member, nullptr);
  EXPECT_TRUE(member->IsWatching());
  group.Unsubscribe(listener.Handler());
  EXPECT_NE(group.Matchers()[0].get(), member) << "the next use builds a fresh set";
}

TEST_F(RemoteGroupsTest, ACollectionFindsTheFirstGroupOfAnId) {
  GroupSOMatcherData other;
  other.groupMatcherId = "E";
  MatchersCollection collection;
  auto first = std::make_shared<GroupSOMatcher>(&data_);
  // A group without data stands first, so the lookup must get past it. The two after it share the
  // id "E", and their order in the list decides which is found.
  collection.matchers = {std::make_shared<GroupSOMatcher>(), first, std::make_shared<GroupSOMatcher>(&other)};
  EXPECT_EQ(collection.GetMatcher("E"), first.get());
  EXPECT_EQ(collection.GetMatcher("F"), nullptr);
  first->Subscribe(listener.Handler());
  // The listener is still subscribed here, so Dispose has to stop the group's watching by itself.
  collection.Dispose();
  EXPECT_FALSE(first->IsWatching());
}

TEST_F(RemoteGroupsTest, VendorScheduleAnswersItsCycleCutToWholeSeconds) {
  SetNow(Utc(2026, 3, 1, 6) + TimeSpan::FromMilliseconds(400));
  MatcherSchedule schedule;
  // The list is optional and must be created before anything is added. A list that is absent and
  // one that is empty are separate cases, both looked at further down.
  schedule.scheduleMatchers.emplace();
  schedule.scheduleMatchers->push_back(MakeRange("02/01/2026 00:00:00", "03/01/2026 08:00:11"));
  schedule.scheduleMatchers->push_back(MakeRange("02/01/2026 00:00:00", "03/01/2026 11:00:00"));
  EXPECT_TRUE(schedule.VendorIsActive());
  EXPECT_EQ(schedule.GetTimeLeftForCurrentCycle(), Hours(2) + TimeSpan::FromSeconds(10))
      << "2 h 10.6 s and 5 h: the shorter, cut to whole seconds";
  // The end follows from the time left after cutting, so it is 08:00:10, one second before the
  // range's own end of 08:00:11.
  EXPECT_EQ(schedule.GetEndTimeForCurrentCycle(true), Utc(2026, 3, 1, 8, 0, 10));
  EXPECT_EQ(schedule.GetStartTimeForCurrentCycle(true), Utc(2026, 2, 1));

  // From 06:00:00.5 the day has 17:59:59.5 left. The end must still come out as midnight exactly,
  // without losing the half second.
  SetNow(Utc(2026, 3, 1, 6) + TimeSpan::FromMilliseconds(500));
  MatcherSchedule always;
  always.scheduleMatchers.emplace();
  always.scheduleMatchers->push_back(std::make_shared<AlwaysActiveMatcher>());
  EXPECT_EQ(always.GetEndTimeForCurrentCycle(false), Utc(2026, 3, 2)) << "midnight at the end of the day";

  MatcherSchedule empty;
  empty.scheduleMatchers.emplace();
  EXPECT_EQ(empty.GetStartTimeForCurrentCycle(false), DateTime::MinValue);
  EXPECT_EQ(empty.GetEndTimeForCurrentCycle(false), DateTime::MaxValue);
  EXPECT_EQ(empty.GetTimeLeftForCurrentCycle(), TimeSpan::Zero);
  // With no list at all the vendor counts as active. The grid name stays "main" until
  // addPurchasesToMainGrid is turned off, and only then is targetGridName used.
  MatcherSchedule absent;
  EXPECT_TRUE(absent.VendorIsActive());
  EXPECT_EQ(absent.GetTargetGridName(), "main");
  absent.addPurchasesToMainGrid = false;
  absent.targetGridName = "event";
  EXPECT_EQ(absent.GetTargetGridName(), "event");

  MatcherSchedule closed;
  closed.scheduleMatchers.emplace();
  closed.scheduleMatchers->push_back(MakeRange("01/01/2030 00:00:00", "01/02/2030 00:00:00"));
  EXPECT_FALSE(closed.VendorIsActive());
  EXPECT_EQ(closed.GetTimeLeftForCurrentCycle(), TimeSpan::Zero);
  // For a schedule that is not active the argument picks the answer: true gives the earliest
  // date-time and false the latest.
  EXPECT_EQ(closed.GetEndTimeForCurrentCycle(true), DateTime::MinValue);
  EXPECT_EQ(closed.GetEndTimeForCurrentCycle(false), DateTime::MaxValue)
      << "not active: the latest date-time";
}

}  // namespace
}  // namespace hollin::testing
