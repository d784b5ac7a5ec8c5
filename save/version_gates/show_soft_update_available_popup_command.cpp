/*
 * Shows the soft-update popup, reports which way the player closed it, sends them to the store on
 * a yes, and signals completion in both cases.
 */
#include "save/version_gates/show_soft_update_available_popup_command.h"

#include "frame/hooks/frame_hooks.h"
#include "save/version_gates/version_gate_popups_hook.h"
#include "save/version_gates/version_gates.h"

namespace hollin {

const std::vector<UIState>& ShowSoftUpdateAvailablePopupCommand::TargetedUiStates() const {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<UIState> states{UIState::World};
  return states;
}

platform::async::Task<> ShowSoftUpdateAvailablePopupCommand::Execute(
    platform::async::CancellationToken /*token*/) {
  const bool update = co_await Hook<IVersionGatePopupsHook>::Get().ShowSoftUpdateAvailable();
  VersionGateEvents::Track(
      VersionGateEvents::UPDATE_POPUP, VersionGateEvents::ACTION,
      update ? VersionGateEvents::CLICKED_SOFT_UPDATE : VersionGateEvents::CLOSED_SOFT_UPDATE);
  if (update) VersionGates::OpenStore();
  OnFinished.Invoke();
}

}  // namespace hollin
