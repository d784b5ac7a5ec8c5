/*
 * Pins down the basic behaviour of Task: a coroutine runs inside the call until its first real
 * wait, its outcome can be read many times and through any copy, and awaiters resume inline when a
 * source is set. Small coroutines produce each kind of outcome, and the tests read it with
 * GetResult and with co_await. Time passes only where a test steps frames_.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/unobserved.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using test::FrameDriver;

Task<int> Immediate(std::vector<std::string>* log) {
  log->push_back("body");
  co_return 7;
}

Task<int> AfterFrames(int frames, int value) {
  co_await DelayFrames(frames);
  co_return value;
}

// The co_return after the throw is what makes this a coroutine, so the exception is stored in the
// task and does not leave the call.
Task<int> Throwing() {
  throw std::runtime_error("broken");
  co_return 0;
}

class TaskTest : public test::AsyncTest {};

TEST_F(TaskTest, ACoroutineThatDoesNotWaitCompletesInsideTheCall) {
  std::vector<std::string> log;
  Task<int> task = Immediate(&log);
  log.push_back("after call");
  EXPECT_EQ(log, (std::vector<std::string>{"body", "after call"}));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(TaskTest, ACompletedTaskCanBeAwaitedManyTimesByCopies) {
  Task<int> task = AfterFrames(1, 5);
  Task<int> copy = task;
  // Parameters are by value, so the frame holds its own copies of the tasks. `a` is awaited twice
  // to show that reading a result does not use it up: 5 + 5 + 5 = 15.
  auto sum = [](Task<int> a, Task<int> b) -> Task<int> { co_return co_await a + co_await b + co_await a; };
  Task<int> waiting = sum(task, copy);
  EXPECT_FALSE(waiting.IsCompleted());
  frames_.Step();
  ASSERT_TRUE(copy.IsCompleted());
  EXPECT_EQ(waiting.GetResult(), 15);
  EXPECT_EQ(sum(task, task).GetResult(), 15);  // completed already: no suspension
}

TEST_F(TaskTest, AwaitersOfOneTaskResumeInlineInTheOrderTheyAwaited) {
  TaskCompletionSource<int> source;
  std::vector<std::string> log;
  auto waiter = [&](std::string name) -> Task<> {
    int value = co_await source.task();
    log.push_back(name + std::to_string(value));
  };
  Task<> first = waiter("a");
  Task<> second = waiter("b");
  // Both waiters run to their end inside this call, which is why "set returned" comes last in the
  // log.
  EXPECT_TRUE(source.TrySetResult(3));
  log.push_back("set returned");
  // The first outcome stands; later attempts return false and resume nobody.
  EXPECT_FALSE(source.TrySetResult(4));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_EQ(log, (std::vector<std::string>{"a3", "b3", "set returned"}));
}

TEST_F(TaskTest, ADroppedTaskKeepsRunning) {
  int steps = 0;
  auto counter = [&]() -> Task<> {
    for (int i = 0; i < 3; ++i) {
      co_await Yield();
      ++steps;
    }
  };
  (void)counter();
  // Three yields need three frames; the two extra steps would show a count that went past 3.
  frames_.Steps(5);
  EXPECT_EQ(steps, 3);
}

TEST_F(TaskTest, OutcomesReadTheSameThroughGetResultAndAwait) {
  // One way of ending a task and the flags it must show. Faulted and cancelled exclude each other
  // in each row, even where cancellation arrives as an exception.
  struct Outcome {
    std::string name;
    Task<int> task;
    bool faulted;
    bool canceled;
  };
  TaskCompletionSource<int> canceledSource;
  canceledSource.TrySetCanceled();
  std::vector<Outcome> outcomes = {
      {"result", Task<int>::FromResult(2), false, false},
      {"source canceled", canceledSource.task(), false, true},
      {"exception", Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))), true, false},
      {"canceled", Task<int>::Canceled(), false, true},
      {"cancel as exception", Task<int>::FromException(std::make_exception_ptr(OperationCanceledException())),
       false, true},
      {"thrown in body", Throwing(), true, false},
  };
  auto read = [](Task<int> task) -> Task<std::string> {
    try {
      co_return std::to_string(co_await task);
    } catch (const OperationCanceledException&) {
      co_return std::string("canceled");
    } catch (const std::runtime_error& error) {
      co_return error.what();
    }
  };
  for (auto& outcome : outcomes) {
    SCOPED_TRACE(outcome.name);
    EXPECT_TRUE(outcome.task.IsCompleted());
    EXPECT_EQ(outcome.task.IsFaulted(), outcome.faulted);
    EXPECT_EQ(outcome.task.IsCanceled(), outcome.canceled);
    // The outcomes have ended already, so read() finishes within the call and GetResult is allowed
    // at once.
    std::string awaited = read(outcome.task).GetResult();
    std::string direct;
    try {
      direct = std::to_string(outcome.task.GetResult());
    } catch (const OperationCanceledException&) {
      direct = "canceled";
    } catch (const std::runtime_error& error) {
      direct = error.what();
    }
    EXPECT_EQ(awaited, direct);
  }
  EXPECT_TRUE(Task<>::CompletedTask().IsCompleted());
  EXPECT_TRUE(Task<>().IsCompleted());
  EXPECT_EQ(Task<int>().GetResult(), 0);
}

TEST_F(TaskTest, GetResultOnAPendingTaskIsAProgrammingError) {
  // No frame is stepped here, so the task stays pending.
  Task<int> pending = AfterFrames(1, 1);
  EXPECT_THROW(pending.GetResult(), std::logic_error);
  EXPECT_THROW(Task<>::FromException(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, ATaskWithAValueAwaitsAsAPlainTask) {
  // Converting to Task<> drops the value but keeps completion and, as with `failed` below, the
  // fault.
  Task<> plain = AfterFrames(1, 9);
  EXPECT_FALSE(plain.IsCompleted());
  frames_.Step();
  EXPECT_TRUE(plain.IsCompleted());
  Task<> failed = Throwing();
  EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

}  // namespace
}  // namespace platform::async
