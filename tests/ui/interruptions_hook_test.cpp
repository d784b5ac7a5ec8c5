/*
 * Commands are handed to the interruption service through its static hook, or through a command's
 * own Schedule, and are followed by the signals they leave in the trace. None of them is a
 * scripted command, so they appear there under their priority. The last tests cover who holds the
 * hook: the service gives it up at disposal, but leaves a double that was set first alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/commands/async_action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/async/awaiters.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/version_gates/show_soft_update_available_popup_command.h"
#include "tests/ui/interruptions_fixture.h"

namespace hollin::testing {
namespace {

using InterruptionsHookTest = InterruptionsFixture;
using Trace = std::vector<std::string>;

// The priority is given with the call, which is where the 42 in the trace comes from. The body
// waits two frames, so "finished" after "plain done" shows that the service waited for the whole
// task and not just for its first part.
TEST_F(InterruptionsHookTest, APlainCommandRunsInEveryStateAndFinishesWhenItsExecuteEnds) {
  ASSERT_TRUE(Hook<IGameplayInterruptionHook>::IsSet());
  auto plain = std::make_shared<AsyncActionCommand>([this](platform::async::CancellationToken token) {
    // The trace and the token are parameters so that the coroutine's frame holds them. Captures
    // would live in this temporary lambda, which is gone by the time the coroutine resumes.
    return
        [](std::vector<std::string>& out, platform::async::CancellationToken t) -> platform::async::Task<> {
          out.push_back("run plain");
          co_await platform::async::DelayFrames(2, platform::Timing::Update, t);
          out.push_back("plain done");
        }(trace, token);
  });
  // The UI is still in None.
  Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(plain, 42);
  Step(5);
  EXPECT_EQ(trace, (Trace{"started command 42", "run plain", "plain done", "finished command 42"}));
}

TEST_F(InterruptionsHookTest, TheSoftUpdatePopupWaitsForWorld) {
  Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(
      std::make_shared<ShowSoftUpdateAvailablePopupCommand>(), ShowSoftUpdateAvailablePopupCommand::PRIORITY);
  Step(5);
  EXPECT_EQ(trace, Trace{});
  Ui().ApplyUIState(UIState::World);
  Step(3);
  const std::string name = "command " + std::to_string(ShowSoftUpdateAvailablePopupCommand::PRIORITY);
  EXPECT_EQ(trace, (Trace{"started " + name, "finished " + name}));
}

// The UI stays in None throughout. Each run leaves a started and a finished entry, so the second
// one takes the trace from two entries to four.
TEST_F(InterruptionsHookTest, TheSaveConflictCheckRunsBeforeAnyStateAndCanBeScheduledAgain) {
  HandleGameStateConflictCommand::Schedule();
  Step(3);
  const std::string name = "command " + std::to_string(HandleGameStateConflictCommand::PRIORITY);
  EXPECT_EQ(trace, (Trace{"started " + name, "finished " + name}));
  HandleGameStateConflictCommand::Schedule();
  Step(3);
  EXPECT_EQ(trace.size(), 4u) << "a finished check is let go, so a later one is scheduled";
}

TEST_F(InterruptionsHookTest, TheHookIsTakenBackAtDisposal) {
  Service().Dispose();
  EXPECT_FALSE(Hook<IGameplayInterruptionHook>::IsSet());
}

using InterruptionsHookDoubleTest = UiTestSceneFixture;

TEST_F(InterruptionsHookDoubleTest, ADoubleInstalledFirstStaysInPlace) {
  IGameplayInterruptionHook stand;
  Hook<IGameplayInterruptionHook>::Set(&stand);
  StartService<SignalBusService>();
  StartUi();
  GameplayInterruptionService& service = StartService<GameplayInterruptionService>();
  EXPECT_EQ(&Hook<IGameplayInterruptionHook>::Get(), &stand);
  service.Dispose();
  EXPECT_EQ(&Hook<IGameplayInterruptionHook>::Get(), &stand);
  // The service does not clear a hook it did not set, so the test must; otherwise the hook would
  // keep pointing at a local that is gone.
  Hook<IGameplayInterruptionHook>::Reset();
}

}  // namespace
}  // namespace hollin::testing
