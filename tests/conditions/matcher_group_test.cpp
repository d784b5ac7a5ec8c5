// Any and All groups: combined flips, freezing once the outcome is final (never in development builds),
// disposal, and a group matcher resting versus watching.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "conditions/always_active_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/reactive_matchers_group.h"
#include "conditions/within_date_range_matcher.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "tests/conditions/conditions_fixture.h"
#include "tests/conditions/probe_matcher.h"

namespace hollin::testing {
namespace {

// Checks how a ReactiveMatchersGroup combines its members and when it stops listening to them, and
// how GroupMatcher uses such a group. The group subscribes to its members when built and passes a
// changed combined result to a handler, here one that records it; its last argument selects Any
// (true) or All (false). Once a final member settles the outcome, a release build freezes the
// group and lets its members go, while a development build keeps listening. The same table of
// setups therefore runs in both kinds of build, with the expectations depending on the flag.
class RecordingHandler final : public IReactiveMatchersGroupHandler {
 public:
  void MatchersStateChangedHandler(bool state) override { states.push_back(state); }
  std::vector<bool> states;
};

// The value is set before the probe is handed over, because the group reads it while it is being
// built.
std::shared_ptr<ProbeMatcher> Probe(bool value) {
  auto probe = std::make_shared<ProbeMatcher>();
  probe->value = value;
  return probe;
}

std::shared_ptr<PersistentProbeMatcher> Persistent(bool value) {
  auto probe = std::make_shared<PersistentProbeMatcher>();
  probe->value = value;
  probe->persistent = true;
  return probe;
}

class MatcherGroupTest : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    RegisterProbeMatchers();
    SetNow(Utc(2026, 3, 1, 12));
  }

  // The four setups, in a build of either kind; `frozen` is what a release build expects.
  void CheckFreezeTable() {
    // Read when the test runs, so the one table serves both fixtures.
    const bool development = platform::Application::isDevelopmentBuild();
    {
      // Any of false, false and true is true. Clearing `t` leaves none and reports false, then
      // setting `f1` reports true. No member is final, so the group does not freeze in either
      // build.
      auto f1 = Probe(false), f2 = Probe(false), t = Probe(true);
      RecordingHandler handler;
      ReactiveMatchersGroup group({f1, f2, t}, &handler, true);
      EXPECT_TRUE(group.Matches());
      t->Set(false);
      f1->Set(true);
      EXPECT_EQ(handler.states, (std::vector<bool>{false, true}));
      EXPECT_FALSE(group.InPersistentState());
    }
    {
      // The always-active member stays true, but All still hangs on the ordinary one, so the group
      // keeps listening and reports its change.
      auto ordinary = Probe(true);
      RecordingHandler handler;
      ReactiveMatchersGroup group({std::make_shared<AlwaysActiveMatcher>(), ordinary}, &handler, false);
      EXPECT_FALSE(group.InPersistentState()) << "an always-active member does not decide All alone";
      ordinary->Set(false);
      EXPECT_EQ(handler.states, (std::vector<bool>{false}));
    }
    {
      // A final true settles Any. The other probe's changes cannot alter the result, so the
      // handler stays empty in both builds, and the listener count is what tells a frozen group
      // from a live one.
      auto other = Probe(false);
      RecordingHandler handler;
      ReactiveMatchersGroup group({other, Persistent(true)}, &handler, true);
      EXPECT_TRUE(group.Matches());
      EXPECT_EQ(group.InPersistentState(), !development);
      other->Set(true);
      other->Set(false);
      EXPECT_TRUE(handler.states.empty());
      EXPECT_EQ(other->ListenerCount(), development ? 1u : 0u) << "a frozen group lets its members go";
    }
    {
      // The clock stands at 1 March and the range ended on 1 February, so that member is false for
      // good. This settles All as false whatever the ordinary probe does.
      auto ordinary = Probe(true);
      RecordingHandler handler;
      ReactiveMatchersGroup group({MakeRange("01/01/2026 00:00:00", "02/01/2026 00:00:00"), ordinary},
                                  &handler, false);
      EXPECT_FALSE(group.Matches());
      EXPECT_EQ(group.InPersistentState(), !development);
      ordinary->Set(false);
      ordinary->Set(true);
      EXPECT_TRUE(handler.states.empty());
    }
  }
};

class MatcherGroupDevelopmentTest : public MatcherGroupTest {
 protected:
  // The build flag is the one difference from the base fixture.
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
};

TEST_F(MatcherGroupTest, FlipsAndFreezesAsTheOutcomeBecomesFinal) {
  CheckFreezeTable();
}

TEST_F(MatcherGroupDevelopmentTest, NeverFreezesInADevelopmentBuild) {
  ASSERT_TRUE(platform::Application::isDevelopmentBuild());
  CheckFreezeTable();
  // Except the empty group.
  ReactiveMatchersGroup empty({}, nullptr, true);
  // With no members there is nothing left to change the outcome, so it is final even here.
  EXPECT_TRUE(empty.InPersistentState());
}

TEST_F(MatcherGroupTest, AFlipThatFreezesIsStillReported) {
  auto persistent = std::make_shared<PersistentProbeMatcher>();
  RecordingHandler handler;
  ReactiveMatchersGroup group({persistent, Probe(false)}, &handler, true);
  // Made final before the value changes, so a single flip both turns the group true and settles
  // it. A group that froze before reporting would leave the handler empty.
  persistent->persistent = true;
  persistent->Set(true);
  EXPECT_EQ(handler.states, (std::vector<bool>{true}));
  EXPECT_TRUE(group.InPersistentState());
  EXPECT_TRUE(group.Matches());
}

TEST_F(MatcherGroupTest, EmptyGroupHoldsFrozenAndDisposedGroupsAnswerFromNoStates) {
  ReactiveMatchersGroup empty({}, nullptr, false);
  EXPECT_TRUE(empty.Matches());
  EXPECT_TRUE(empty.InPersistentState());
  empty.Dispose();

  for (bool any : {true, false}) {
    // The member's value makes the group's result the opposite of what is expected after Dispose:
    // Any goes from true to false, All from false to true. A remembered result would fail the
    // check.
    auto member = Probe(any);
    RecordingHandler handler;
    ReactiveMatchersGroup group({member}, &handler, any);
    group.Dispose();
    EXPECT_EQ(group.Matches(), !any) << "Any answers false and All true";
    EXPECT_EQ(member->ListenerCount(), 0u);
    EXPECT_EQ(member->cleanups, 1) << "disposing the group disposes its members";
    member->Set(!member->value);
    EXPECT_TRUE(handler.states.empty());
  }
}

TEST_F(MatcherGroupTest, AMemberListedTwiceCountsOnce) {
  auto member = Probe(false);
  RecordingHandler handler;
  ReactiveMatchersGroup group({member, member}, &handler, false);
  EXPECT_EQ(member->ListenerCount(), 1u);
  member->Set(true);
  EXPECT_EQ(handler.states, (std::vector<bool>{true}));
}

TEST_F(MatcherGroupTest, GroupMatcherEvaluatesMembersWhileRestingAndAnswersFromTheLiveGroupWhileWatching) {
  auto a = Probe(true), b = Probe(false);
  GroupMatcher group(MatcherEvaluationType::All, {a, b});
  EXPECT_FALSE(group.Matches());
  // All has to look at both: `a` holds, so `b` decides.
  EXPECT_EQ(a->evaluations + b->evaluations, 2);
  // Changed while nobody listens, so the next Matches works with the new type. It evaluates `a`
  // again, finds it true and leaves `b` at its single evaluation.
  group.evaluationType = MatcherEvaluationType::Any;
  EXPECT_TRUE(group.Matches());
  EXPECT_EQ(b->evaluations, 1) << "Any stops at the first member that holds";

  FlipRecorder listener;
  EXPECT_TRUE(group.Subscribe(listener.Handler()));
  // Taken after Subscribe, since starting to watch may evaluate the members too. From here on the
  // count must stand still.
  const int evaluations = a->evaluations + b->evaluations;
  // Both members are now false, so Any turns false. Set reports the value without calling Matches,
  // which keeps the evaluation count clean.
  a->Set(false);
  EXPECT_FALSE(group.Matches());
  EXPECT_EQ(a->evaluations + b->evaluations, evaluations) << "answered from the recorded states";
  EXPECT_EQ(listener.flips, (std::vector<bool>{false}));

  group.Unsubscribe(listener.Handler());
  EXPECT_EQ(a->ListenerCount() + b->ListenerCount(), 0u);
  EXPECT_EQ(a->cleanups, 1) << "the last listener's leaving disposes the members' watching";
  EXPECT_TRUE(GroupMatcher().Matches()) << "no members: true";
}

TEST_F(MatcherGroupTest, CycleDurationTextAndNesting) {
  auto always = std::make_shared<AlwaysActiveMatcher>();
  auto inner = std::make_shared<GroupMatcher>(MatcherEvaluationType::All, BaseGroupMatcher::Members{always});
  GroupMatcher outer(MatcherEvaluationType::Any, {inner, Probe(false)});
  // 5400 seconds are an hour and a half, kept as 1 whole hour. The group hands the duration on to
  // its member, and the text below shows it there.
  inner->SetCycleDuration(5400);
  EXPECT_EQ(always->cycleDurationInHours, 1);
  EXPECT_EQ(outer.ToString(),
            "GroupMatcher (Any): GroupMatcher (All): AlwaysActiveMatcher: 1 hours cycle (UTC); ProbeMatcher");
}

}  // namespace
}  // namespace hollin::testing
