/*
 * Checks that a task's exception reaches the unobserved handler once when nobody takes it, and not
 * at all when it is awaited, sent to a callback or is a cancellation. Each table row starts work
 * that fails in the next frame or has failed already; the fixture collects what the handler saw,
 * and the test compares that and the callback's list with the row. A separate test leaves the
 * default handler in place and listens to the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/async/unobserved.h"
#include "platform/engine/debug.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using test::FrameDriver;

Task<> FailNextFrame(std::string message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

Task<> CancelNextFrame() {
  co_await NextFrame();
  throw OperationCanceledException();
}

// Awaiting the fault counts as observing it, so nothing should reach the handler even though the
// exception is discarded here.
Task<> Swallow(Task<> task) {
  try {
    co_await task;
  } catch (const std::runtime_error&) {
  }
}

// Awaits without catching, so the fault moves into this task, and only this outer one may report
// it.
Task<> PassUp(Task<> task) {
  co_await task;
}

// An exception_ptr can only be read by rethrowing it. A type not derived from std::exception would
// pass on to the caller.
std::string Message(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

struct UnobservedCase {
  std::string name;
  // Starts the work; may keep tasks alive in `held` until the test drops them.
  std::function<void(std::vector<Task<>>& held, std::vector<std::string>& onError)> start;
  std::vector<std::string> handler;  // what the unobserved handler saw, in order
  std::vector<std::string> onError;
  friend void PrintTo(const UnobservedCase& c, std::ostream* os) { *os << c.name; }
};

class UnobservedExceptionTest : public ::testing::TestWithParam<UnobservedCase> {
 protected:
  void SetUp() override {
    // The handler captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    SetUnobservedExceptionHandler([this](std::exception_ptr error) { handler_.push_back(Message(error)); });
  }
  void TearDown() override { SetUnobservedExceptionHandler({}); }

  FrameDriver frames_;
  std::vector<std::string> handler_;
};

TEST_P(UnobservedExceptionTest, ReachesTheHandlerExactlyOnceOrNotAtAll) {
  std::vector<std::string> onError;
  {
    // The inner scope drops the held tasks after three frames, when they have faulted. That is the
    // moment a held fault should report, and the two steps that follow would bring out a late or
    // second report.
    std::vector<Task<>> held;
    GetParam().start(held, onError);
    frames_.Steps(3);
  }
  frames_.Steps(2);
  EXPECT_EQ(handler_, GetParam().handler);
  EXPECT_EQ(onError, GetParam().onError);
}

// Keeps a reference to `into`, so the vector must outlive the task the callback is given to.
auto Collect(std::vector<std::string>& into) {
  return [&into](std::exception_ptr error) { into.push_back(Message(error)); };
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, UnobservedExceptionTest,
    ::testing::Values(
        UnobservedCase{"DroppedTaskReportsAsItFaults",
                       [](auto&, auto&) { (void)FailNextFrame("dropped"); },
                       {"dropped"},
                       {}},
        UnobservedCase{"HeldFaultedTaskReportsWhenTheLastCopyGoes",
                       [](auto& held, auto&) {
                         held.push_back(FailNextFrame("held"));
                         // With two copies held, the report must wait for the last and still come
                         // once.
                         held.push_back(held.back());
                       },
                       {"held"},
                       {}},
        UnobservedCase{"AwaitedFaultIsObserved",
                       [](auto& held, auto&) { held.push_back(Swallow(FailNextFrame("awaited"))); },
                       {},
                       {}},
        UnobservedCase{"FaultPassedUpAnUnawaitedChainReportsOnce",
                       [](auto&, auto&) { (void)PassUp(FailNextFrame("chain")); },
                       {"chain"},
                       {}},
        UnobservedCase{"ForgetSendsTheFaultToTheHandler",
                       [](auto&, auto&) { FailNextFrame("forgotten").Forget(); },
                       {"forgotten"},
                       {}},
        UnobservedCase{"ForgetWithCallbackSendsItThereOnly",
                       [](auto&, auto& onError) { FailNextFrame("callback").Forget(Collect(onError)); },
                       {},
                       {"callback"}},
        UnobservedCase{"ForgetSwallowsCancellation",
                       [](auto&, auto& onError) { CancelNextFrame().Forget(Collect(onError)); },
                       {},
                       {}},
        UnobservedCase{"DroppedCanceledTaskIsSilent", [](auto&, auto&) { (void)CancelNextFrame(); }, {}, {}},
        UnobservedCase{"ForgetOnAnAlreadyFaultedTask",
                       [](auto&, auto& onError) {
                         // Faulted before Forget is called, so the callback must get an exception
                         // that no later frame would bring.
                         Task<>::FromException(std::make_exception_ptr(std::runtime_error("early")))
                             .Forget(Collect(onError));
                       },
                       {},
                       {"early"}}),
    [](const auto& info) { return info.param.name; });

TEST(UnobservedDefaultTest, TheDefaultHandlerLogsTheException) {
  FrameDriver frames;
  std::vector<std::string> logged;
  // Keeps the expected exception out of the test output; it is switched on again below, since the
  // setting is global.
  Debug::SetConsoleEnabled(false);
  std::size_t id = Debug::AddListener([&](std::string_view message, std::string_view, LogType type) {
    if (type == LogType::Exception) logged.emplace_back(message);
  });
  (void)FailNextFrame("to the log");
  frames.Step();
  // The listener refers to the local `logged`, so it must be gone before the test returns.
  Debug::RemoveListener(id);
  Debug::SetConsoleEnabled(true);
  ASSERT_EQ(logged.size(), 1u);
  // Searches for the text because the logged message may hold more than it.
  EXPECT_NE(logged[0].find("to the log"), std::string::npos);
}

}  // namespace
}  // namespace platform::async
