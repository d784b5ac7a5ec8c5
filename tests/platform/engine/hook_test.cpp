/*
 * Checks that a hook raises its listeners in order on a snapshot, and that a throwing listener is
 * logged while the rest still run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/hook.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using HookTest = testing::EngineFixture;

TEST_F(HookTest, ListenersRunInOrderOnASnapshotAndAFailureDoesNotStopTheRest) {
  Hook<int> hook;
  std::vector<std::string> calls;
  // Captured by reference, because the id is known only after the first listener has been added.
  std::size_t second = 0;
  hook.AddListener([&](int value) {
    calls.push_back("first " + std::to_string(value));
    hook.AddListener([&](int) { calls.push_back("added while raising"); });
    hook.RemoveListener(second);  // already in this raise's snapshot
  });
  second = hook.AddListener([&](int) {
    calls.push_back("second");
    throw std::runtime_error("listener failed");
  });
  hook.AddListener([&](int) { calls.push_back("third"); });

  hook.Invoke(7);

  EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second", "third"}));
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("listener failed"), std::string::npos);
  // Three were added, the raise removed second and added one more, so three remain.
  EXPECT_EQ(hook.count(), 3u);
  hook.RemoveAllListeners();
  EXPECT_TRUE(hook.empty());
}

}  // namespace
}  // namespace platform
