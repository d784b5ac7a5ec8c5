/*
 * Carries out the scene commands by forwarding them to the UI service. Services are looked up when
 * a command runs, not when it is built, so a queued command sees the tutorial's state at that
 * moment.
 */
#include "frame/scenes/scene_commands.h"

namespace hollin {

bool ShouldApplySceneUIState() {
  const ITutorialHook& tutorial = Hook<ITutorialHook>::Get();
  return tutorial.Exists() && !tutorial.IsTutorialRunning();
}

platform::async::Task<> LoadSceneCommand::Execute(platform::async::CancellationToken /*token*/) {
  IGameUIService& ui = Hook<IGameUIService>::Get();
  if (!ui.Exists()) co_return;
  co_await ui.Load(scene_, ShouldApplySceneUIState(), shouldShow_);
}

void HideSceneCommand::Execute() {
  IGameUIService& ui = Hook<IGameUIService>::Get();
  if (ui.Exists()) ui.Hide(scene_, ShouldApplySceneUIState());
}

void CloseSceneCommand::Execute() {
  IGameUIService& ui = Hook<IGameUIService>::Get();
  if (ui.Exists()) ui.Close(scene_);
}

}  // namespace hollin
