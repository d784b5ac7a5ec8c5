/*
 * Starts ServerTimeService with a backend whose answer the test controls and reads the outcome
 * through TimeProvider. A start ends with the answer, a failure or the end of a short wait,
 * whichever comes first. A valid answer makes time reliable, even a late one, and until then the
 * device clock is used. The source sits in a static slot, so it is set before the service starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "frame/time/time_provider.h"
#include "platform/async/task_completion_source.h"
#include "save/server_time/server_time_service.h"
#include "tests/save/save_services_fixture.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using platform::async::CancellationToken;
using platform::async::Task;
using platform::async::TaskCompletionSource;

constexpr int64_t SERVER_NOW = 1'800'000'000;  // 2027-01-15, far from the device clock

// The backend's timestamp function, answered when the test says so.
class ScriptedServerTime final : public IServerTimeSource {
 public:
  Task<int64_t> GetTimestamp(CancellationToken) override {
    ++calls;
    return answer.task();
  }
  TaskCompletionSource<int64_t> answer;
  int calls = 0;
};

class ServerTimeTest : public testing::SaveServicesFixture {
 protected:
  void SetUp() override {
    SaveServicesFixture::SetUp();
    ServerTimeService::SetSource(source);
  }

  // Registers the service and starts it without waiting.
  Task<> BeginStart() { return Services::Start(Services::Register<ServerTimeService>()); }

  std::shared_ptr<ScriptedServerTime> source = std::make_shared<ScriptedServerTime>();
};

TEST_F(ServerTimeTest, AnAnswerWithinTheWaitMakesTimeReliableAndRunsOnTheMonotonicClock) {
  auto started = BeginStart();
  Step(10);  // 1/6 s
  EXPECT_FALSE(started.IsCompleted());
  // Completing the source runs the waiting start to its end within this call, so no Step is needed
  // before the check.
  source->answer.TrySetResult(SERVER_NOW);
  EXPECT_TRUE(started.IsCompleted());

  const TimeProvider provider;
  EXPECT_TRUE(provider.IsTimeReliable());
  EXPECT_EQ(provider.GetTime().UtcDateTime(), DateTime::FromUnixSeconds(SERVER_NOW));

  // The player moving the phone's date changes nothing; real time still advances it.
  clock().SetUtcNow(DateTime(2020, 1, 1));
  // One frame of 2 s: the server time moves on by exactly that, although the device clock was just
  // set back to 2020.
  Step(1, 2.0);
  EXPECT_EQ(provider.GetTime().UtcDateTime(), DateTime::FromUnixSeconds(SERVER_NOW + 2));
}

TEST_F(ServerTimeTest, TheBootWaitsAtMost500MillisecondsAndALateAnswerStillCounts) {
  auto started = BeginStart();
  // At 60 frames a second 500 ms is 30 frames; the checks fall on either side of it, after 27 and
  // after 33.
  Step(27);  // 450 ms
  EXPECT_FALSE(started.IsCompleted());
  Step(6);  // 550 ms
  EXPECT_TRUE(started.IsCompleted());

  const TimeProvider provider;
  EXPECT_FALSE(provider.IsTimeReliable());
  EXPECT_EQ(provider.GetTime().UtcDateTime(), clock().UtcNow());

  source->answer.TrySetResult(SERVER_NOW);
  Step(1, 0.5);
  EXPECT_TRUE(provider.IsTimeReliable());
  EXPECT_NEAR((provider.GetTime().UtcDateTime() - DateTime::FromUnixSeconds(SERVER_NOW)).TotalSeconds(), 0.5,
              1e-3);
}

TEST_F(ServerTimeTest, AFailedOrInvalidAnswerIsLoggedAndTheDeviceClockStays) {
  auto started = BeginStart();
  source->answer.TrySetException(std::make_exception_ptr(std::runtime_error("unreachable")));
  EXPECT_TRUE(started.IsCompleted());
  EXPECT_FALSE(TimeProvider().IsTimeReliable());
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("unreachable"), std::string::npos);

  Services::Clear();
  // A completion source takes one result, so the second half needs a new one, installed before the
  // service starts again. The answer 0 then counts as invalid, and the log holds two errors
  // because it was not cleared in between.
  source = std::make_shared<ScriptedServerTime>();
  ServerTimeService::SetSource(source);
  started = BeginStart();
  source->answer.TrySetResult(0);
  EXPECT_FALSE(TimeProvider().IsTimeReliable());
  EXPECT_EQ(loggedErrors().size(), 2u);
}

TEST_F(ServerTimeTest, WithoutABackendStartEndsAtOnceAndTimeIsNotReliable) {
  ServerTimeService::SetSource(nullptr);
  auto started = BeginStart();
  EXPECT_TRUE(started.IsCompleted());
  EXPECT_FALSE(TimeProvider().IsTimeReliable());
}

TEST_F(ServerTimeTest, AnAnswerAfterDisposeIsDropped) {
  auto started = BeginStart();
  // Clears the service while its request is still open; the answer that follows must neither bring
  // it back nor log an error.
  Services::Clear();
  source->answer.TrySetResult(SERVER_NOW);
  Step();
  EXPECT_FALSE(ServerTimeService::Exists());
  EXPECT_TRUE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
