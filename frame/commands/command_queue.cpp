/*
 * Runs queued commands one at a time in a coroutine that shares a heap-held State with the queue
 * object. Execute starts the runner, which takes whole batches until none is pending. Cancel
 * resets the state and bumps the generation, by which a suspended runner learns that it is no
 * longer current.
 */
#include "frame/commands/command_queue.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/engine/debug.h"

namespace hollin {

using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::OperationCanceledException;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// Owned jointly by the queue and its runner, so a runner that resumes after the queue was
// destroyed still finds valid state.
struct CommandQueue::State {
  std::vector<std::shared_ptr<ICommand>> pending;
  CancellationTokenSource source;
  // Bumped by Cancel: a runner of an older generation stops touching the queue.
  std::size_t generation = 0;
  bool running = false;
  Task<> current;
};

namespace {

void DisposeCommand(ICommand& command) {
  try {
    command.Dispose();
  } catch (...) {
    platform::Debug::LogException(std::current_exception());
  }
}

}  // namespace

CommandQueue::CommandQueue() : state_(std::make_shared<State>()) {}

CommandQueue::~CommandQueue() {
  Cancel();
}

CommandQueue& CommandQueue::Add(std::shared_ptr<ICommand> command) {
  if (command) state_->pending.push_back(std::move(command));
  return *this;
}

CommandQueue& CommandQueue::AddIf(bool condition, std::shared_ptr<ICommand> command) {
  if (condition) Add(std::move(command));
  return *this;
}

Task<> CommandQueue::Execute() {
  if (state_->running) return state_->current;
  // The task exists before the runner starts, so a command that calls Execute joins this run.
  TaskCompletionSource<> done;
  Task<> task = done.task();
  // Set before Run, which clears both fields at its end: a run that finished inside the call would
  // otherwise leave running stuck at true.
  state_->running = true;
  state_->current = task;
  Run(state_, state_->generation, std::move(done)).Forget();
  // The local copy is returned because a run that has already finished has emptied
  // state_->current.
  return task;
}

void CommandQueue::Cancel() {
  auto& state = *state_;
  // With generation 3 running, this makes it 4: the runner resumes, sees that 4 differs from 3 and
  // starts no further command.
  ++state.generation;
  state.pending.clear();
  state.running = false;
  state.current = {};
  // Renewed before cancelling, so that whatever the cancellation callbacks queue gets a live token.
  CancellationTokenSource old = std::exchange(state.source, CancellationTokenSource());
  old.Cancel();
}

CancellationToken CommandQueue::Token() const {
  return state_->source.Token();
}

bool CommandQueue::IsRunning() const {
  return state_->running;
}

std::size_t CommandQueue::Count() const {
  return state_->pending.size();
}

Task<> CommandQueue::Run(std::shared_ptr<State> state, std::size_t generation, TaskCompletionSource<> done) {
  while (state->generation == generation && !state->pending.empty()) {
    std::vector<std::shared_ptr<ICommand>> batch;
    batch.swap(state->pending);
    CancellationToken token = state->source.Token();
    for (auto& command : batch) {
      if (state->generation != generation) break;
      std::exception_ptr error;
      bool canceled = false;
      try {
        co_await command->Run(token);
      } catch (const OperationCanceledException&) {
        canceled = true;
      } catch (...) {
        error = std::current_exception();
      }
      DisposeCommand(*command);
      command.reset();
      if (error) {
        platform::Debug::LogException(error);
        // Leaves only the for loop, so commands added during the failed batch still run as the
        // next one.
        break;
      }
      if (canceled) break;
    }
  }
  // After a Cancel these fields may belong to a newer run, which an outdated runner must not mark
  // as finished.
  if (state->generation == generation) {
    state->running = false;
    state->current = {};
  }
  // Reached after a Cancel too, once the running command's task ends, so whoever awaits Execute is
  // released.
  done.TrySetResult();
}

}  // namespace hollin
