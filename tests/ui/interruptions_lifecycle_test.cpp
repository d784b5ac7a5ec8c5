/*
 * Single commands are taken through the interruption service to check the order of signals,
 * execution, disposal and the completion of the caller's task. Commands and signals write into one
 * trace, so a single comparison fixes the whole sequence. The other tests cover what ends or holds
 * up a command: an exception, a lock, the service's disposal and a finish that does not come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/interruptions_fixture.h"

namespace hollin::testing {
namespace {

using InterruptionsLifecycleTest = InterruptionsFixture;
using Trace = std::vector<std::string>;

TEST_F(InterruptionsLifecycleTest, StartedComesBeforeExecuteAndTheTaskEndsAfterFinished) {
  Ui().ApplyUIState(UIState::World);
  auto command = Make("A", 5, {UIState::World}, Ending::Later);
  auto task = Service().ScheduleInterruption(command);
  Step(5);
  EXPECT_EQ(trace, (Trace{"started A", "run A"}));
  EXPECT_FALSE(task.IsCompleted()) << "the command has not raised OnFinished yet";
  EXPECT_TRUE(Service().IsInterruptionInProgress());

  command->OnFinished.Invoke();
  // The entry is written by the first poll that sees the task completed, which is what places
  // "task done" in the order being checked.
  ASSERT_TRUE(RunUntil([&] {
    if (task.IsCompleted()) trace.push_back("task done");
    return task.IsCompleted();
  }));
  EXPECT_EQ(trace, (Trace{"started A", "run A", "dispose A", "finished A", "task done"}));
  EXPECT_FALSE(Service().IsInterruptionInProgress());
}

TEST_F(InterruptionsLifecycleTest, AThrowingExecuteIsFinishedAndItsExceptionLogged) {
  Ui().ApplyUIState(UIState::World);
  auto task = Service().ScheduleInterruption(Make("X", 5, {UIState::World}, Ending::Throws));
  ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << "the caller awaiting the command hangs";
  EXPECT_EQ(trace, (Trace{"started X", "run X", "dispose X", "finished X"}));
  EXPECT_FALSE(Service().IsInterruptionInProgress());
  EXPECT_TRUE(LoggedException("X failed"));
}

TEST_F(InterruptionsLifecycleTest, UnlockingTheLastLockStartsTheNextCommandWithinAFrame) {
  // Only its address matters: Lock and Unlock must be given the same one.
  const int lockObject = 0;
  Ui().ApplyUIState(UIState::World);
  Service().Lock(&lockObject);
  Service().ScheduleInterruption(Make("A", 5, {UIState::World})).Forget();
  Step(3);
  EXPECT_EQ(trace, Trace{});
  Service().Unlock(&lockObject);
  Step();
  EXPECT_EQ(trace, (Trace{"started A", "run A", "dispose A", "finished A"}));
}

TEST_F(InterruptionsLifecycleTest, DisposingEndsTheWaitsAndDisposesThePendingCommands) {
  // The UI has not reached World, so the command is still pending at disposal: it is disposed
  // without a started, run or finished entry.
  auto task = Service().ScheduleInterruption(Make("W", 5, {UIState::World}));
  Step(3);
  Service().Dispose();
  Step();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(trace, Trace{"dispose W"});
  Ui().ApplyUIState(UIState::World);
  Step(3);
  EXPECT_EQ(trace, Trace{"dispose W"}) << "nothing runs after disposal";
}

class InterruptionsDevelopmentBuildTest : public InterruptionsFixture {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }

  bool Warned() const {
    for (const auto& entry : logs()) {
      if (entry.message.find("without finishing") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(InterruptionsDevelopmentBuildTest, ACommandHoldingTheQueueForAMinuteIsLogged) {
  Ui().ApplyUIState(UIState::World);
  Service().ScheduleInterruption(Make("L", 5, {UIState::World}, Ending::Later)).Forget();
  // At 60 frames a second this is 59 seconds, just short of the minute; the two seconds that
  // follow bring the total to 61.
  Step(59 * 60);
  EXPECT_FALSE(Warned());
  Step(2 * 60);
  EXPECT_TRUE(Warned());
}

}  // namespace
}  // namespace hollin::testing
