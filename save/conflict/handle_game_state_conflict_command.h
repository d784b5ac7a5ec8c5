#pragma once
// The gameplay interruption that settles a conflict between this device's save and the cloud copy: it takes
// the cloud copy (the one the boot read, else a new read), and when the copy is worth offering
// (CloudSaveConflict) shows the save-conflict dialog and lasts until the player has chosen. Scheduled by the
// boot at loading complete and after a sign-in. Until it settles, the cloud copy is held
// (FirebaseService::HoldCloudCopy): with no conflict it is released at once, with one when the player
// chose; a cloud copy that could not be read stays held for the run, since nobody knows what it holds.

#include <optional>
#include <string>
#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"

namespace hollin {

class HandleGameStateConflictCommand final : public IGameplayInterruptCommand {
 public:
  // The highest priority; valid in every UI state, None included.
  static constexpr int PRIORITY = 2147483647;
  // How long the cloud read may take before the check gives up for this time.
  static constexpr int CLOUD_READ_WAIT_MS = 10000;

  int Priority() const override { return PRIORITY; }
  const std::vector<UIState>& TargetedUiStates() const override;
  // Raises OnFinished when the check is over (the player chose, or there was nothing to offer).
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  // Schedules this command with the interruption service, or runs it at once when there is none. A check
  // that is scheduled or running already is not scheduled again.
  static void Schedule();

 private:
  platform::async::Task<> Settle(platform::async::CancellationToken token);
};

// The boot step before the save is loaded: holds the signed-in player's cloud copy and starts reading it,
// so that it is there by loading complete, and loads the dialog's scene (not shown).
class ReadCloudGameStateCommand final : public AAsyncCommand {
 public:
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  // True once after this step started a read in this run: the cloud copy it brings is the one from before
  // this run, which is compared with the save as loaded.
  static bool TakeBootRead();
};

}  // namespace hollin
