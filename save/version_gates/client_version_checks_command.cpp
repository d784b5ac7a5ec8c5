/*
 * Compares the "major.minor" kept in the player info with the running one, schedules patch notes
 * after an upgrade and then stores the running version. The soft-update check follows separately
 * and also runs when there is no PlayerInfoService. Popups are handed to the interruption hook,
 * not shown from here.
 */
#include "save/version_gates/client_version_checks_command.h"

#include <memory>
#include <string>

#include "frame/hooks/frame_hooks.h"
#include "save/player_info/player_info_service.h"
#include "save/version_gates/show_patch_notes_command.h"
#include "save/version_gates/show_soft_update_available_popup_command.h"
#include "save/version_gates/version_gates.h"

namespace hollin {

void ClientVersionChecksCommand::Execute() {
  const std::string running = VersionGates::MajorMinor(VersionGates::RunningVersion());
  if (PlayerInfoService* info = PlayerInfoService::TryGet()) {
    const std::string* last = info->GetText(VersionGates::CLIENT_VERSION_INFO_KEY);
    const auto lastVersion = last != nullptr ? platform::Version::TryParse(*last) : std::nullopt;
    // With "1.4" stored and 1.5 running, the notes are considered and "1.5" is stored; at the next
    // start the two are equal and neither happens. Missing or unreadable text gives no version, so
    // no notes.
    if (lastVersion && VersionGates::IsBelow(*lastVersion, *platform::Version::TryParse(running))) {
      auto notes = std::make_shared<ShowPatchNotesCommand>(running);
      // A version without texts of its own has no notes to show.
      if (notes->HasTexts()) {
        Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(notes, ShowPatchNotesCommand::PRIORITY);
      }
    }
    // Must stay after the comparison, which needs the old value. It also runs when the version has
    // no notes.
    if (last == nullptr || *last != running) info->SetData(VersionGates::CLIENT_VERSION_INFO_KEY, running);
  }
  if (VersionGates::IsSoftUpdateAvailable()) {
    Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(
        std::make_shared<ShowSoftUpdateAvailablePopupCommand>(),
        ShowSoftUpdateAvailablePopupCommand::PRIORITY);
  }
}

}  // namespace hollin
