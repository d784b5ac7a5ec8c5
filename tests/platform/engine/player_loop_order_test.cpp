/*
 * Checks how PlayerLoop runs its pollers: in the order they were added, once per run of their
 * phase, until they return true. It also checks which phases still count as ahead within a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/player_loop.h"

namespace platform {
namespace {

class PlayerLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerLoop::Clear(); }
  // The pollers capture the tests' locals by reference, so none may stay registered once a test
  // has returned.
  void TearDown() override { PlayerLoop::Clear(); }
};

TEST_F(PlayerLoopTest, PollersRunInRegistrationOrderUntilDone) {
  std::vector<int> calls;
  int remaining = 2;
  PlayerLoop::Add(Timing::Update, [&] {
    calls.push_back(1);
    // The first run leaves remaining at 1 and keeps the poller; the second reaches 0 and drops it.
    // The other poller is done after one run, hence 1, 2, 1 and nothing from the third run.
    return --remaining == 0;
  });
  PlayerLoop::Add(Timing::Update, [&] {
    calls.push_back(2);
    return true;
  });
  PlayerLoop::Run(Timing::Update);
  PlayerLoop::Run(Timing::Update);
  PlayerLoop::Run(Timing::Update);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(PlayerLoopTest, PollerAddedDuringItsPhaseWaitsForTheNextRun) {
  int inner = 0;
  PlayerLoop::Add(Timing::Update, [&] {
    PlayerLoop::Add(Timing::Update, [&] {
      ++inner;
      return true;
    });
    return true;
  });
  PlayerLoop::Run(Timing::Update);
  EXPECT_EQ(inner, 0);
  PlayerLoop::Run(Timing::Update);
  EXPECT_EQ(inner, 1);
}

TEST_F(PlayerLoopTest, PhasesAheadInFrameFollowTheFrameOrder) {
  PlayerLoop::BeginFrame();
  EXPECT_TRUE(PlayerLoop::IsAheadInFrame(Timing::Initialization));
  PlayerLoop::Run(Timing::Initialization);
  PlayerLoop::Run(Timing::Update);
  EXPECT_FALSE(PlayerLoop::IsAheadInFrame(Timing::Update));
  EXPECT_TRUE(PlayerLoop::IsAheadInFrame(Timing::LateUpdate));
  PlayerLoop::BeginFrame();
  EXPECT_TRUE(PlayerLoop::IsAheadInFrame(Timing::Update));
}

}  // namespace
}  // namespace platform
