/*
 * Runs queued commands one after another through a chain of coroutines. ScheduleInterruption adds
 * a command to both lists and kicks StartNextInterruption, which waits for the gate, takes one
 * command from the pending list and awaits StartInterruption; that ends in FinishInterruption,
 * after which the chain kicks itself again. The scheduled list keeps a command from queueing to
 * finish, and its callers poll that list. Code that resumes after a wait checks the token or
 * catches the cancellation before it touches members, because the service may be gone by then.
 */
#include "ui/interruptions/gameplay_interruption_service.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "frame/commands/a_sync_command.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/utils/task_extensions.h"
#include "platform/async/awaiters.h"
#include "platform/async/cancellation.h"
#include "platform/engine/application.h"
#include "platform/engine/enum_names.h"
#include "ui/game_ui_service.h"
#include "ui/interruptions/gameplay_interruption_signals.h"

namespace hollin {

using platform::async::CancellationToken;
using platform::async::OperationCanceledException;
using platform::async::Task;

namespace {

// A command handed to the hook without an interruption contract of its own: it may start in every UI
// state and is over when its Execute ends.
class PlainInterruptCommand final : public IGameplayInterruptCommand {
 public:
  PlainInterruptCommand(std::shared_ptr<ICommand> command, int priority)
      : command_(std::move(command)), priority_(priority) {}

  int Priority() const override { return priority_; }
  const std::vector<UIState>& TargetedUiStates() const override { return platform::EnumValues<UIState>(); }

  // A command that is neither asynchronous nor synchronous runs nothing and finishes at once. If
  // the wrapped command throws, OnFinished is not raised, which is fine for StartInterruption: it
  // does not wait for the event after a failure.
  Task<> Execute(CancellationToken token) override {
    if (auto* async = dynamic_cast<AAsyncCommand*>(command_.get())) {
      co_await async->Execute(token);
    } else if (auto* sync = dynamic_cast<ASyncCommand*>(command_.get())) {
      sync->Execute();
    }
    OnFinished.Invoke();
  }

  void Dispose() override { command_->Dispose(); }

 private:
  std::shared_ptr<ICommand> command_;
  int priority_;
};

template <class T>
void Fire(const T& signal) {
  // Without a signal bus the signal is dropped and the queue carries on.
  if (SignalBusService* bus = SignalBusService::TryGet()) bus->SignalBus().Fire(signal);
}

// Only in development builds: names a command that holds the queue for too long.
Task<> WarnWhenLongRunning(std::shared_ptr<const bool> over, CancellationToken token) {
  try {
    // Each wait is made before it is awaited: no temporaries live across a suspension.
    Task<> ended = platform::async::WaitUntil([over] { return *over; }, platform::Timing::Update, token);
    Task<bool> inTimeWait = platform::async::WaitAtMost(
        ended, std::chrono::seconds(GameplayInterruptionService::LONG_RUNNING_WARNING_SECONDS),
        platform::async::DelayType::UnscaledDeltaTime, platform::Timing::Update, token);
    const bool inTime = co_await inTimeWait;
    // Cancellation also ends the waiting, and it must not be reported as a command that hangs.
    if (!inTime && !token.IsCancellationRequested()) {
      Log::Warning("A gameplay interruption has run for {0} s without finishing; no other one can start",
                   GameplayInterruptionService::LONG_RUNNING_WARNING_SECONDS);
    }
  } catch (const OperationCanceledException&) {
  }
}

}  // namespace

// Refers back to the service that owns it, so it must be uninstalled before the service goes; both
// Dispose and the destructor see to that.
class GameplayInterruptionService::FrameHook final : public IGameplayInterruptionHook {
 public:
  explicit FrameHook(GameplayInterruptionService& service) : service_(service) {}

  void ScheduleInterruption(std::shared_ptr<ICommand> command, int priority) override {
    if (command == nullptr) {
      Log::Error("An empty command was scheduled as a gameplay interruption; it is ignored");
      return;
    }
    auto interrupt = std::dynamic_pointer_cast<IGameplayInterruptCommand>(command);
    // Only a plain command uses the priority argument; one that already implements the
    // interruption contract keeps its own Priority.
    if (interrupt == nullptr)
      interrupt = std::make_shared<PlainInterruptCommand>(std::move(command), priority);
    SafeFireAndForget(service_.ScheduleInterruption(std::move(interrupt)));
  }

 private:
  GameplayInterruptionService& service_;
};

GameplayInterruptionService::GameplayInterruptionService() : frameHook_(std::make_unique<FrameHook>(*this)) {}

GameplayInterruptionService::~GameplayInterruptionService() {
  Hook<IGameplayInterruptionHook>::ResetIf(frameHook_.get());
}

Task<> GameplayInterruptionService::Start() {
  // A double a test installed first stays in place.
  if (!Hook<IGameplayInterruptionHook>::IsSet()) Hook<IGameplayInterruptionHook>::Set(frameHook_.get());
  return {};
}

// The hook goes first so that no new command arrives through it. The pending commands are moved to
// a local list and the members emptied before any command is disposed, so a Dispose that calls
// back into the service does not disturb the loop.
void GameplayInterruptionService::Dispose() {
  Hook<IGameplayInterruptionHook>::ResetIf(frameHook_.get());
  AbstractService::Dispose();
  std::vector<std::shared_ptr<IGameplayInterruptCommand>> pending = std::move(gameplayInterruptCommands_);
  gameplayInterruptCommands_.clear();
  scheduledCommands_.clear();
  targetedUiStates_.clear();
  locks_.clear();
  for (const auto& command : pending) command->Dispose();
}

Task<> GameplayInterruptionService::ScheduleInterruption(std::shared_ptr<IGameplayInterruptCommand> command) {
  const CancellationToken token = LifetimeToken();
  if (command == nullptr) {
    Log::Error("An empty command was scheduled as a gameplay interruption; it is ignored");
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  // Used only for comparison and never dereferenced, as the command may be destroyed while this
  // coroutine waits.
  const IGameplayInterruptCommand* identity = command.get();
  // A duplicate is not queued again, but its caller still waits below and completes together with
  // the first run.
  if (IsScheduled(identity)) {
    Log::Error("A gameplay interruption was scheduled while it is scheduled already; it runs once");
  } else {
    gameplayInterruptCommands_.push_back(command);
    scheduledCommands_.push_back(command);
    RebuildTargetedUiStates();
  }
  // Only the service keeps the command, so that it goes as soon as it finished.
  command.reset();
  SafeFireAndForget(StartNextInterruption());
  try {
    Task<> finished = platform::async::WaitWhile([this, identity] { return IsScheduled(identity); },
                                                 platform::Timing::Update, token);
    co_await finished;
  } catch (const OperationCanceledException&) {
  }
}

void GameplayInterruptionService::Lock(const void* lockObject) {
  locks_.insert(lockObject);
}

void GameplayInterruptionService::Unlock(const void* lockObject) {
  locks_.erase(lockObject);
}

// Each schedule starts one of these, so several may wait at the gate together. The flag is set
// only after the gate opens, with no wait between the second check and the setting, which keeps
// runs from overlapping.
Task<> GameplayInterruptionService::StartNextInterruption() {
  if (gameplayInterruptionInProgress_ || gameplayInterruptCommands_.empty()) co_return;
  const CancellationToken token = LifetimeToken();
  try {
    Task<> allowed = platform::async::WaitUntil([this] { return CanStartInterruption(); },
                                                platform::Timing::Update, token);
    co_await allowed;
  } catch (const OperationCanceledException&) {
    co_return;
  }
  // Things may have changed during the wait. If A and B were queued under a lock, two calls wait;
  // after the unlock the first starts a command, and the second finds the flag set while that one
  // runs and leaves.
  if (token.IsCancellationRequested() || gameplayInterruptionInProgress_ ||
      gameplayInterruptCommands_.empty()) {
    co_return;
  }
  gameplayInterruptionInProgress_ = true;
  std::exception_ptr failure;
  if (std::shared_ptr<IGameplayInterruptCommand> command = GetNextInterruption()) {
    try {
      Task<> run = StartInterruption(std::move(command));
      co_await run;
    } catch (...) {
      // Held back so that the flag is cleared and the next start is kicked before the exception
      // leaves this task.
      failure = std::current_exception();
    }
  }
  // Once cancelled the service may be gone: touch nothing of it.
  if (!token.IsCancellationRequested()) {
    gameplayInterruptionInProgress_ = false;
    // Detached, so this task ends now instead of staying open for the rest of the queue.
    SafeFireAndForget(StartNextInterruption());
  }
  if (failure) std::rethrow_exception(failure);
}

std::shared_ptr<IGameplayInterruptCommand> GameplayInterruptionService::GetNextInterruption() {
  const UIState current = CurrentUiState();
  auto next = gameplayInterruptCommands_.end();
  // The list stays in scheduling order. With priorities 1, 5 and 5 all targeting the current
  // state, the second is taken; a 9 that targets another state is passed over and stays pending.
  for (auto it = gameplayInterruptCommands_.begin(); it != gameplayInterruptCommands_.end(); ++it) {
    const std::vector<UIState>& states = (*it)->TargetedUiStates();
    if (std::find(states.begin(), states.end(), current) == states.end()) continue;
    // Strictly greater: the earliest scheduled keeps a tie.
    if (next == gameplayInterruptCommands_.end() || (*it)->Priority() > (*next)->Priority()) next = it;
  }
  if (next == gameplayInterruptCommands_.end()) return nullptr;
  // Copied before the erase, which invalidates the iterator. The scheduled list still holds the
  // command, so IsScheduled stays true while it runs.
  std::shared_ptr<IGameplayInterruptCommand> command = *next;
  gameplayInterruptCommands_.erase(next);
  RebuildTargetedUiStates();
  return command;
}

Task<> GameplayInterruptionService::StartInterruption(std::shared_ptr<IGameplayInterruptCommand> command) {
  const CancellationToken token = LifetimeToken();
  Fire(GameplayInterruptionStartedSignal{command});
  auto finished = std::make_shared<bool>(false);
  // Attached before Execute, since a command may raise OnFinished during it, as
  // PlainInterruptCommand does. The handler stays on the command, so it captures the shared flag
  // and nothing of this coroutine or the service.
  command->OnFinished += platform::Event<>::Handler::FromLambda([finished] { *finished = true; });
  // Set when this run is over in any way, for the development-build warning.
  auto over = std::make_shared<bool>(false);
  if (platform::Application::isDevelopmentBuild()) {
    SafeFireAndForget(WarnWhenLongRunning(over, token));
  }
  std::exception_ptr failure;
  try {
    Task<> execution = command->Execute(token);
    co_await execution;
  } catch (...) {
    failure = std::current_exception();
  }
  // On cancellation the command is neither disposed nor announced as finished here, since
  // FinishInterruption would use members of the service.
  if (token.IsCancellationRequested()) {
    *over = true;
    if (failure) std::rethrow_exception(failure);
    co_return;
  }
  // A throwing command is over too: the queue goes on and the fault goes to the engine log.
  if (!failure && !*finished) {
    try {
      Task<> raised =
          platform::async::WaitUntil([finished] { return *finished; }, platform::Timing::Update, token);
      co_await raised;
    } catch (const OperationCanceledException&) {
      *over = true;
      co_return;
    }
  }
  *over = true;
  FinishInterruption(command);
  if (failure) std::rethrow_exception(failure);
}

void GameplayInterruptionService::FinishInterruption(
    const std::shared_ptr<IGameplayInterruptCommand>& command) {
  // A standard exception from Dispose is logged and goes no further, so the command still leaves
  // the scheduled list and its waiting callers are released.
  try {
    command->Dispose();
  } catch (const std::exception& error) {
    Log::Error("A gameplay interruption failed to dispose: {0}", error.what());
  }
  // Removed before the signal, so a handler may schedule the same command again. The progress flag
  // is still set at that moment: the new command only joins the queue and is picked up when
  // StartNextInterruption goes on.
  std::erase(scheduledCommands_, command);
  Fire(GameplayInterruptionFinishedSignal{command});
}

void GameplayInterruptionService::RebuildTargetedUiStates() {
  // Rebuilt from scratch because commands can share a state: if two target the same one and one is
  // taken, the state must stay in the set.
  targetedUiStates_.clear();
  for (const auto& command : gameplayInterruptCommands_) {
    const std::vector<UIState>& states = command->TargetedUiStates();
    targetedUiStates_.insert(states.begin(), states.end());
  }
}

bool GameplayInterruptionService::IsScheduled(const IGameplayInterruptCommand* command) const {
  return std::any_of(scheduledCommands_.begin(), scheduledCommands_.end(),
                     [command](const auto& scheduled) { return scheduled.get() == command; });
}

bool GameplayInterruptionService::CanStartInterruption() const {
  // With nothing pending the set is empty and the gate stays shut.
  return locks_.empty() && targetedUiStates_.contains(CurrentUiState());
}

UIState GameplayInterruptionService::CurrentUiState() const {
  const GameUIService* ui = GameUIService::TryGet();
  // Without a UI service the state is None, so only commands that target None can start.
  return ui != nullptr ? ui->CurrentUiState() : UIState::None;
}

}  // namespace hollin
