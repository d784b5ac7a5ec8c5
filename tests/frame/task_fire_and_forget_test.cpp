/*
 * Starts a failing task without awaiting it and checks which failures reach the log and the
 * handler: a cancellation reaches neither, another exception reaches both.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/utils/task_extensions.h"
#include "platform/async/awaiters.h"
#include "platform/async/cancellation.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using SafeFireAndForgetTest = platform::testing::EngineFixture;

// Waits a frame before throwing, so the failure happens after the caller has moved on and cannot
// surface as an exception from the call itself.
platform::async::Task<> FailAfterAFrame(bool cancel) {
  co_await platform::async::NextFrame();
  if (cancel) throw platform::async::OperationCanceledException();
  throw std::runtime_error("detached work failed");
}

TEST_F(SafeFireAndForgetTest, CancellationIsSilentOtherFaultsAreLoggedThenHandedOver) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "faulted");
    ClearLogs();
    int handed = 0;
    SafeFireAndForget(FailAfterAFrame(cancel), [&](std::exception_ptr) { ++handed; });
    // Gives the task frames in which to resume and fail before the results are read.
    Step(2);
    EXPECT_EQ(handed, cancel ? 0 : 1);
    const bool logged = !logs().empty() && logs().back().type == platform::LogType::Exception &&
                        logs().back().message.find("detached work failed") != std::string::npos;
    EXPECT_EQ(logged, !cancel);
  }
}

}  // namespace
}  // namespace hollin
