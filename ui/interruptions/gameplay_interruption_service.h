#pragma once
// Makes the flows that take the screen on their own initiative wait their turn. At most one command runs
// at a time, only while no lock is held and only when the current UI state (GameUIService) is one that a
// pending command targets; among the commands targeting that state the highest priority wins, ties going
// to the earliest scheduled. The waits are per-frame polls on the main thread, in the update phase.
//
// A running command counts as finished once its Execute has ended and it raised OnFinished; it is then
// disposed, leaves the scheduled set (which ends its ScheduleInterruption task within a frame) and
// GameplayInterruptionFinishedSignal fires. A throwing Execute finishes it the same way before the
// exception goes on to the engine log, so the queue never stays blocked by a fault.
//
// The save layer reaches it through Hook<IGameplayInterruptionHook>, installed at Start unless a test
// installed a double first; a plain command arriving there targets every state and finishes when its
// Execute ends. Dispose cancels every wait, disposes the pending commands (not a running one) and
// forgets the locks.

#include <memory>
#include <set>
#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"
#include "frame/services/abstract_service.h"
#include "platform/async/task.h"

namespace hollin {

class GameplayInterruptionService final : public AbstractService<GameplayInterruptionService> {
 public:
  // In development builds a command still running this long without OnFinished is logged.
  static constexpr int LONG_RUNNING_WARNING_SECONDS = 60;

  GameplayInterruptionService();
  ~GameplayInterruptionService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  // Completes once the command has finished, or when the service is disposed.
  platform::async::Task<> ScheduleInterruption(std::shared_ptr<IGameplayInterruptCommand> command);

  // Lock objects are compared by identity: locking one twice and unlocking it once releases it. A lock
  // does not stop a command that runs already.
  void Lock(const void* lockObject);
  void Unlock(const void* lockObject);

  bool IsInterruptionInProgress() const { return gameplayInterruptionInProgress_; }

 private:
  class FrameHook;

  platform::async::Task<> StartNextInterruption();
  std::shared_ptr<IGameplayInterruptCommand> GetNextInterruption();
  platform::async::Task<> StartInterruption(std::shared_ptr<IGameplayInterruptCommand> command);
  void FinishInterruption(const std::shared_ptr<IGameplayInterruptCommand>& command);
  void RebuildTargetedUiStates();
  bool IsScheduled(const IGameplayInterruptCommand* command) const;
  bool CanStartInterruption() const;
  UIState CurrentUiState() const;

  std::vector<std::shared_ptr<IGameplayInterruptCommand>> gameplayInterruptCommands_;  // pending
  std::set<UIState> targetedUiStates_;
  std::vector<std::shared_ptr<IGameplayInterruptCommand>> scheduledCommands_;  // pending or running
  std::set<const void*> locks_;
  bool gameplayInterruptionInProgress_ = false;
  std::unique_ptr<FrameHook> frameHook_;
};

}  // namespace hollin
