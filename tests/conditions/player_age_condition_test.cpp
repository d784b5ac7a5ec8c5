// The player-age condition on the test clock: one wait to the moment the save turns old enough, none
// once it is, and a look at once after a clock shift.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "conditions/player_age_matcher.h"
#include "frame/signals/time_shifted_signal.h"
#include "frame/time/time_extra.h"
#include "save/game_data/game_data_service.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {
namespace {

// Tests PlayerAgeMatcher, which compares the save's age in days with a required number. A test
// backdates the creation timestamp with CreatedAgo, subscribes, and then moves the clock, either
// through Advance or directly followed by a TimeShiftedSignal. The age depends on both the clock
// and the timestamp, so SetUp fixes the clock before a test calls CreatedAgo.
class PlayerAgeCondition : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    SetNow(Utc(2026, 5, 10, 12));
    // Only the document is read: the service need not start.
    save_ = &Services::Register<GameDataService>();
  }
  void CreatedAgo(platform::TimeSpan age) {
    save_->Data().dataCreationTimestamp = TimeExtra::ToUnixTimeSeconds(Now() - age);
  }

  // Points at the instance registered with Services; SetUp fills it in before the test body runs.
  GameDataService* save_ = nullptr;
};

TEST_F(PlayerAgeCondition, WaitsOnceForTheSaveToTurnOldEnough) {
  // 2 days and 23 hours leave one hour to the required 3 days, and the progress is 2 + 23/24,
  // about 2.958.
  CreatedAgo(platform::TimeSpan::FromDays(2) + Hours(23));
  auto matcher = std::make_shared<PlayerAgeMatcher>();
  matcher->requiredAgeInDays = 3;
  FlipRecorder recorder;
  EXPECT_FALSE(matcher->Subscribe(recorder.Handler()));
  EXPECT_FALSE(matcher->IsPersistentState());
  EXPECT_TRUE(matcher->HasPendingWait());
  EXPECT_NEAR(matcher->ProgressValue(), 2.0 + 23.0 / 24.0, 1e-5);

  Advance(Hours(0.5));
  EXPECT_EQ(recorder.flips, std::vector<bool>{});
  // Brings the age to exactly 3 days, which is already enough. Age only grows from here, so the
  // result is final.
  Advance(Hours(0.5));
  EXPECT_EQ(recorder.flips, std::vector<bool>{true});
  EXPECT_TRUE(matcher->IsPersistentState());
  EXPECT_FALSE(matcher->HasPendingWait()) << "the target has passed: no further wait";
  matcher->Unsubscribe(recorder.Handler());
}

TEST_F(PlayerAgeCondition, AClockShiftLooksAgainAtOnce) {
  CreatedAgo(platform::TimeSpan::FromDays(1));
  auto matcher = std::make_shared<PlayerAgeMatcher>();
  matcher->requiredAgeInDays = 2.5f;
  FlipRecorder recorder;
  EXPECT_FALSE(matcher->Subscribe(recorder.Handler()));

  // Moved directly and not through Advance, so the signal is what makes the matcher look. The age
  // goes from 1 day to 3, past the 2.5 required, and the wait for the remaining 36 hours is
  // dropped.
  clock_->now = clock_->now + platform::TimeSpan::FromDays(2);
  Bus().Fire(TimeShiftedSignal{});
  EXPECT_EQ(recorder.flips, std::vector<bool>{true});
  EXPECT_FALSE(matcher->HasPendingWait());

  matcher->Unsubscribe(recorder.Handler());
  EXPECT_FALSE(matcher->IsWatching());
}

TEST_F(PlayerAgeCondition, TheUpperBoundFailsForGoodOnceTheAgeHasPassedIt) {
  CreatedAgo(platform::TimeSpan::FromDays(4));
  PlayerAgeMatcher young;
  young.requiredAgeInDays = 3;
  // 4 days is not smaller than 3, and a growing age cannot come back under the bound, so this
  // false is final.
  young.comparisonType = NumberComparisonType::Smaller;
  EXPECT_FALSE(young.Matches());
  EXPECT_TRUE(young.IsPersistentState());
}

}  // namespace
}  // namespace hollin::testing
