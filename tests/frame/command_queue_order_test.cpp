/*
 * Runs scripted commands through a CommandQueue and compares the trace they leave with the
 * expected order of run, done and dispose lines. A Plan says what a command does, a Script says
 * which queue and trace it works on, and Make turns the two into a command. The remaining tests
 * cover error logging, a second Execute during a run, cancellation with a renewed token, and stack
 * depth over many commands.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/commands/a_async_command.h"
#include "frame/commands/a_sync_command.h"
#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/commands/command_queue.h"
#include "platform/async/awaiters.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using platform::Timing;
using platform::async::CancellationToken;
using platform::async::Task;

enum class Kind {
  Sync,    // runs inside the queue's call
  Throw,   // throws after running
  Wait,    // awaits the next frame with the queue's token
  Cancel,  // cancels its own queue
};

struct Plan {
  // Not explicit, so the case table can write {"a"} or {"w", Kind::Wait} directly as a list
  // element.
  Plan(std::string n, Kind k = Kind::Sync, std::string a = "")
      : name(std::move(n)), kind(k), adds(std::move(a)) {}

  std::string name;
  Kind kind;
  std::string adds;  // a sync command this one queues while it runs
};

// Borrowed pointers to locals of the test; both must stay alive for as long as a command can still
// run or be disposed.
struct Script {
  CommandQueue* queue;
  std::vector<std::string>* trace;
};

// Declared ahead of the classes because a TracedSync makes further commands through it while it
// runs.
std::shared_ptr<ICommand> Make(const Plan& plan, Script script);

class TracedSync final : public ASyncCommand {
 public:
  TracedSync(Plan plan, Script script) : plan_(std::move(plan)), script_(script) {}
  void Execute() override {
    script_.trace->push_back("run " + plan_.name);
    // The addition comes before the cancel or the throw, so a plan that had both would queue its
    // extra command first.
    if (!plan_.adds.empty()) script_.queue->Add(Make(Plan{plan_.adds}, script_));
    if (plan_.kind == Kind::Cancel) script_.queue->Cancel();
    if (plan_.kind == Kind::Throw) throw std::runtime_error("command " + plan_.name + " failed");
  }
  void Dispose() override { script_.trace->push_back("dispose " + plan_.name); }

 private:
  Plan plan_;
  Script script_;
};

class TracedWait final : public AAsyncCommand {
 public:
  TracedWait(Plan plan, Script script) : plan_(std::move(plan)), script_(script) {}
  Task<> Execute(CancellationToken token) override {
    script_.trace->push_back("run " + plan_.name);
    // The line after this await appears only if the queue held on to the command across a frame.
    co_await platform::async::NextFrame(Timing::Update, token);
    script_.trace->push_back("done " + plan_.name);
  }
  void Dispose() override { script_.trace->push_back("dispose " + plan_.name); }

 private:
  Plan plan_;
  Script script_;
};

std::shared_ptr<ICommand> Make(const Plan& plan, Script script) {
  if (plan.kind == Kind::Wait) return std::make_shared<TracedWait>(plan, script);
  return std::make_shared<TracedSync>(plan, script);
}

class CommandQueueTest : public platform::testing::EngineFixture {};

TEST_F(CommandQueueTest, RunsBatchesInOrderAndDisposesEachCommandAfterItRan) {
  struct Case {
    const char* what;
    std::vector<Plan> commands;
    std::vector<std::string> trace;
    std::size_t errors;
  };
  // Trace of the throwing case: a runs and queues x for the next batch, t throws and is still
  // disposed, b is dropped with the rest of that batch, and x runs in its own batch. In the cancel
  // case x is already waiting when c cancels, so both x and b are lost.
  const Case cases[] = {
      {"strict order",
       {{"a"}, {"b"}, {"c"}},
       {"run a", "dispose a", "run b", "dispose b", "run c", "dispose c"},
       0},
      {"async commands are awaited and disposed when done",
       {{"a"}, {"w", Kind::Wait}, {"b"}},
       {"run a", "dispose a", "run w", "done w", "dispose w", "run b", "dispose b"},
       0},
      {"commands added while running form the next batch",
       {{"a", Kind::Sync, "x"}, {"b"}},
       {"run a", "dispose a", "run b", "dispose b", "run x", "dispose x"},
       0},
      {"an exception drops the rest of its batch only",
       {{"a", Kind::Sync, "x"}, {"t", Kind::Throw}, {"b"}},
       {"run a", "dispose a", "run t", "dispose t", "run x", "dispose x"},
       1},
      {"cancel empties the queue",
       {{"a", Kind::Sync, "x"}, {"c", Kind::Cancel}, {"b"}},
       {"run a", "dispose a", "run c", "dispose c"},
       0},
  };
  for (const auto& c : cases) {
    // Starts each case with an empty log, so the error count belongs to that case alone.
    ClearLogs();
    CommandQueue queue;
    std::vector<std::string> trace;
    for (const auto& plan : c.commands) queue.Add(Make(plan, Script{&queue, &trace}));
    Task<> run = queue.Execute();
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }, 10)) << c.what;
    EXPECT_EQ(trace, c.trace) << c.what;
    EXPECT_EQ(loggedErrors().size(), c.errors) << c.what;
    EXPECT_FALSE(queue.IsRunning()) << c.what;
  }
  // The error of the throwing case was cleared when the next case began, and the last case logs
  // none.
  ASSERT_EQ(loggedErrors().size(), 0u);
}

TEST_F(CommandQueueTest, AnExceptionReachesTheEngineLog) {
  CommandQueue queue;
  queue.Add(std::make_shared<ActionCommand>([] { throw std::runtime_error("step failed"); }));
  queue.Execute().Forget();
  // The command finishes inside Execute, so the error is in the log without a frame being stepped.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("step failed"), std::string::npos);
}

TEST_F(CommandQueueTest, ExecuteWhileRunningJoinsTheRunningQueue) {
  CommandQueue queue;
  std::vector<std::string> trace;
  queue.Add(Make({"w", Kind::Wait}, Script{&queue, &trace}));
  Task<> first = queue.Execute();
  // Added while w is waiting, so b belongs to the next batch.
  queue.Add(Make({"b"}, Script{&queue, &trace}));
  Task<> second = queue.Execute();
  EXPECT_EQ(trace, (std::vector<std::string>{"run w"})) << "no second runner starts b at once";
  // One frame ends the wait of w, and the same runner goes straight on to b, which completes both
  // tasks.
  Step();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(trace, (std::vector<std::string>{"run w", "done w", "dispose w", "run b", "dispose b"}));
}

TEST_F(CommandQueueTest, CancelStopsTheRunningCommandAndRenewsTheToken) {
  CommandQueue queue;
  std::vector<std::string> trace;
  CancellationToken seen;
  // The coroutine uses captures that live in the lambda object, not in its own frame, so the
  // stored lambda must outlive the run.
  queue.Add(std::make_shared<AsyncActionCommand>([&](CancellationToken token) -> Task<> {
    seen = token;
    // Sixty seconds is far longer than the few frames stepped here, so "delay ended" could appear
    // only if the delay were cut short without stopping the command.
    co_await platform::async::DelaySeconds(60, platform::async::DelayType::DeltaTime, Timing::Update, token);
    trace.push_back("delay ended");
  }));
  queue.Add(Make({"dropped"}, Script{&queue, &trace}));
  Task<> run = queue.Execute();
  Step();
  // Fetched before Cancel, because afterwards the queue hands out a different token.
  CancellationToken before = queue.Token();
  queue.Cancel();
  EXPECT_TRUE(seen.IsCancellationRequested());
  EXPECT_TRUE(before.IsCancellationRequested());
  EXPECT_FALSE(queue.Token().IsCancellationRequested()) << "a fresh token after Cancel";
  EXPECT_EQ(queue.Count(), 0u);

  // The queue is usable again at once; the cancelled runner ends on its own without running more.
  queue.Add(Make({"after"}, Script{&queue, &trace}));
  Task<> again = queue.Execute();
  // Waits for the cancelled runner as well, so that anything it still ran would show up in the
  // trace.
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted() && again.IsCompleted(); }, 5));
  EXPECT_EQ(trace, (std::vector<std::string>{"run after", "dispose after"}));
  EXPECT_TRUE(loggedErrors().empty()) << "a cancellation is not an error";
}

// The runner loops instead of chaining continuations, so the stack stays as deep as for one command.
TEST_F(CommandQueueTest, TenThousandImmediateCommandsKeepTheStackFlat) {
  CommandQueue queue;
  std::uintptr_t lowest = UINTPTR_MAX;
  std::uintptr_t highest = 0;
  // The address of a local variable stands for the current stack depth, and the two bounds keep
  // the widest spread seen.
  auto probe = [&] {
    int local = 0;
    auto address = reinterpret_cast<std::uintptr_t>(&local);
    lowest = std::min(lowest, address);
    highest = std::max(highest, address);
  };
  int ran = 0;
  for (int i = 0; i < 10'000; ++i) {
    // Alternates both command types, so the synchronous path and the path through a coroutine are
    // each taken 5,000 times.
    if (i % 2 == 0) {
      queue.Add(std::make_shared<ActionCommand>([&] {
        probe();
        ++ran;
      }));
    } else {
      queue.Add(std::make_shared<AsyncActionCommand>([&](CancellationToken) -> Task<> {
        probe();
        ++ran;
        co_return;
      }));
    }
  }
  Task<> run = queue.Execute();
  // No command suspends, so the whole run ends inside Execute.
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_EQ(ran, 10'000);
  // Growth of only 2 bytes per command would add up to about 20,000 bytes and exceed this limit of
  // 16,384.
  EXPECT_LT(highest - lowest, 16u * 1024u);
}

}  // namespace
}  // namespace hollin
