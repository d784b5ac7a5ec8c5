// The listener contract every matcher shares: watching only while listened to, flips only, duplicate
// listeners, disposal and the overwrite reader.

#include <gtest/gtest.h>

#include <vector>

#include "tests/conditions/conditions_fixture.h"
#include "tests/conditions/probe_matcher.h"

namespace hollin::testing {
namespace {

// Pins down what AReactiveMatcher does for its listeners, using a ProbeMatcher whose source is the
// test itself. Subscribe returns the current result, and later changes reach the recorders through
// Set, which hands the new value to the base class. The probe counts its evaluations and its
// Initialize, Deinitialize and CleanupReferences calls, so a test can tell when watching began,
// ended or was dropped. The matcher and both recorders are created afresh for each test, and the
// counters start at zero.
class MatcherContractTest : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    RegisterProbeMatchers();
  }
  ProbeMatcher matcher;
  FlipRecorder first;
  FlipRecorder second;
};

TEST_F(MatcherContractTest, FirstListenerStartsWatchingAfterEvaluatingAndLaterListenersGetTheKnownResult) {
  matcher.value = true;
  // The first listener costs one evaluation and one Initialize. It learns the starting value from
  // the return value, which is why neither recorder holds a flip at the end.
  EXPECT_TRUE(matcher.Subscribe(first.Handler()));
  EXPECT_EQ(matcher.initializes, 1);
  EXPECT_TRUE(matcher.IsWatching());
  EXPECT_TRUE(matcher.Subscribe(second.Handler()));
  EXPECT_EQ(matcher.evaluations, 1) << "a later listener is answered from the known result";
  EXPECT_EQ(matcher.initializes, 1);
  EXPECT_TRUE(first.flips.empty());
  EXPECT_TRUE(second.flips.empty());
}

TEST_F(MatcherContractTest, TheSameListenerTwiceIsCalledTwiceAndNeedsTwoUnsubscribes) {
  matcher.Subscribe(first.Handler());
  matcher.Subscribe(first.Handler());
  matcher.Set(true);
  EXPECT_EQ(first.flips, (std::vector<bool>{true, true}));

  // A handler built anew from the same receiver and operation is the same listener.
  matcher.Unsubscribe(first.Handler());
  // One of the two registrations is left, so watching goes on. Deinitialize comes with the last
  // one.
  EXPECT_TRUE(matcher.IsWatching());
  EXPECT_EQ(matcher.deinitializes, 0);
  matcher.Unsubscribe(first.Handler());
  EXPECT_FALSE(matcher.IsWatching());
  EXPECT_EQ(matcher.deinitializes, 1);
}

TEST_F(MatcherContractTest, UnsubscribingAStrangerChangesNothing) {
  matcher.Unsubscribe(first.Handler());
  EXPECT_FALSE(matcher.IsWatching());
  // Neither counter ever goes down, so a zero sum means both are zero.
  EXPECT_EQ(matcher.initializes + matcher.deinitializes, 0);

  matcher.Subscribe(first.Handler());
  matcher.Unsubscribe(second.Handler());
  EXPECT_TRUE(matcher.IsWatching());
  EXPECT_EQ(matcher.ListenerCount(), 1u);
}

TEST_F(MatcherContractTest, OnlyFlipsAreReportedAndTheResultIsStoredBeforeListenersRun) {
  bool seenInside = false;
  bool subscribed = false;
  auto reader = MatcherStateChangedHandler::FromLambda([&](IReactiveMatcher& m, bool) {
    // The reader runs on both flips below. Without this guard it would subscribe `second` a second
    // time on the way back to false.
    if (subscribed) return;
    subscribed = true;
    seenInside = m.Subscribe(second.Handler());  // answered from the stored result
  });
  matcher.Subscribe(first.Handler());
  matcher.Subscribe(reader);
  matcher.Set(false);
  EXPECT_TRUE(first.flips.empty()) << "the known value is no flip";
  matcher.Set(true);
  matcher.Set(false);
  EXPECT_EQ(first.flips, (std::vector<bool>{true, false}));
  // The nested Subscribe returned true during the flip from false to true, so the new result was
  // stored before the listeners were called.
  EXPECT_TRUE(seenInside);
  // The listener added during the first flip was not called for it, only for the next one.
  EXPECT_EQ(second.flips, (std::vector<bool>{false}));
}

TEST_F(MatcherContractTest, ListenerRemovedDuringAFlipIsStillCalledForIt) {
  auto remover = MatcherStateChangedHandler::FromLambda(
      [&](IReactiveMatcher& m, bool) { m.Unsubscribe(second.Handler()); });
  // The order matters: the remover runs before `second` and takes it out while the flip is being
  // reported. `second` is still called, so the listeners of a flip are settled before the first
  // one runs.
  matcher.Subscribe(remover);
  matcher.Subscribe(second.Handler());
  matcher.Set(true);
  EXPECT_EQ(second.flips, (std::vector<bool>{true}));
  matcher.Set(false);
  EXPECT_EQ(second.flips, (std::vector<bool>{true}));
}

TEST_F(MatcherContractTest, ResubscribingEvaluatesAfreshWithoutReportingWhatChangedMeanwhile) {
  matcher.Subscribe(first.Handler());
  matcher.Unsubscribe(first.Handler());
  // Assigned directly and not through Set, so the base class hears nothing of the change. The true
  // returned below can only come from a new evaluation, not from the earlier false.
  matcher.value = true;
  EXPECT_TRUE(matcher.Subscribe(first.Handler()));
  EXPECT_TRUE(first.flips.empty());
  EXPECT_EQ(matcher.initializes, 2);
  EXPECT_EQ(matcher.deinitializes, 1);
}

TEST_F(MatcherContractTest, DisposeWhileWatchingDropsListenersAndReferencesWithoutDeinitialize) {
  matcher.Subscribe(first.Handler());
  matcher.Dispose();
  EXPECT_FALSE(matcher.IsWatching());
  EXPECT_EQ(matcher.ListenerCount(), 0u);
  // Dispose goes through CleanupReferences alone. A matcher that releases something in
  // Deinitialize cannot count on it being called here.
  EXPECT_EQ(matcher.deinitializes, 0);
  EXPECT_EQ(matcher.cleanups, 1);
  matcher.Set(true);
  EXPECT_TRUE(first.flips.empty()) << "nobody is told after Dispose";

  // A later listener starts from scratch, once.
  matcher.Subscribe(second.Handler());
  EXPECT_TRUE(matcher.IsWatching());
  EXPECT_EQ(matcher.initializes, 2);
}

TEST_F(MatcherContractTest, DeserializeOverwritesOnlyWhatIsPresentAndKeepsSettingsOnBadText) {
  // Both values differ from the probe's defaults of 0 and "probe", so a key that is absent but
  // reset would show.
  matcher.threshold = 7;
  matcher.label = "kept";
  matcher.Deserialize("{}");
  EXPECT_EQ(matcher.threshold, 7);
  EXPECT_EQ(matcher.label, "kept");

  matcher.Deserialize(R"({"threshold": 9})");
  EXPECT_EQ(matcher.threshold, 9);
  EXPECT_EQ(matcher.label, "kept");

  // The three texts are cut short, wrong in type, and an array in place of an object. The second
  // has a valid label ahead of the bad threshold, so a reader that assigned fields as it went
  // would leave "new" behind.
  for (const char* bad : {R"({"threshold": )", R"({"label": "new", "threshold": "nine"})", "[1, 2]"}) {
    // Cleared on each pass so that the count of 1 belongs to this text alone.
    ClearLogs();
    matcher.Deserialize(bad);
    EXPECT_EQ(matcher.threshold, 9) << bad;
    EXPECT_EQ(matcher.label, "kept") << bad << ": a half-read text changes nothing";
    EXPECT_EQ(CountWarnings("Matcher (ProbeMatcher) override parsing exception: "), 1) << bad;
  }
  EXPECT_EQ(matcher.Serialize(), R"({"threshold":9,"label":"kept"})");
}

}  // namespace
}  // namespace hollin::testing
