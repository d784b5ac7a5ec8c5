/*
 * Runs the two boot gates in order, version before device, with an event on either side of each
 * check. The device check is not reached until the force-update screen is gone, and neither result
 * is returned to the caller.
 */
#include "save/version_gates/version_and_device_checks_command.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "platform/async/awaiters.h"
#include "save/version_gates/force_update_scene_controller.h"
#include "save/version_gates/version_gate_popups_hook.h"
#include "save/version_gates/version_gates.h"

namespace hollin {

namespace {

// Completes once the force-update screen is shown.
platform::async::Task<> ShowForceUpdate() {
  // Loaded here when no UI service loads it, so that the screen (and the wait for it) exists either way.
  if (ForceUpdateSceneController::Get() == nullptr)
    co_await SceneHandler::LoadController<ForceUpdateSceneController>();
  // Looked up again because the first lookup may have been null before the load. If it is still
  // null, nothing is shown and the wait in Execute has nothing to hold it.
  if (ForceUpdateSceneController* screen = ForceUpdateSceneController::Get()) screen->Show();
}

}  // namespace

platform::async::Task<> VersionAndDeviceChecksCommand::Execute(platform::async::CancellationToken token) {
  VersionGateEvents::Track(VersionGateEvents::START_CHECK_FORCE_UPDATE);
  const bool outdated = VersionGates::IsForceUpdateRequired();
  VersionGateEvents::Track(VersionGateEvents::END_CHECK_FORCE_UPDATE, VersionGateEvents::IS_OUTDATED_VERSION,
                           outdated);
  if (outdated) {
    co_await ShowForceUpdate();
    // Polls for the controller itself rather than for a visible flag, so the boot goes on once
    // Get() returns null.
    co_await platform::async::WaitWhile([] { return ForceUpdateSceneController::Get() != nullptr; },
                                        platform::Timing::Update, token);
  }

  VersionGateEvents::Track(VersionGateEvents::START_DEVICE_SUPPORT_CHECK);
  const bool supported = VersionGates::IsDeviceSupported();
  VersionGateEvents::Track(VersionGateEvents::IS_DEVICE_SUPPORTED, VersionGateEvents::IS_DEVICE_SUPPORTED,
                           supported);
  if (!supported) co_await Hook<IVersionGatePopupsHook>::Get().ShowDeviceNotSupported();
}

}  // namespace hollin
