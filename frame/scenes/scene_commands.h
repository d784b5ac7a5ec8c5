#pragma once
// Loading, hiding and closing scenes through the UI service; each does nothing while it is absent.
// The UI service applies the scene's UI state only when the tutorial service exists and no tutorial runs.

#include "frame/commands/a_async_command.h"
#include "frame/commands/a_sync_command.h"
#include "frame/hooks/frame_hooks.h"

namespace hollin {

bool ShouldApplySceneUIState();

class LoadSceneCommand final : public AAsyncCommand {
 public:
  LoadSceneCommand(SceneRef scene, bool shouldShow) : scene_(std::move(scene)), shouldShow_(shouldShow) {}
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

 private:
  SceneRef scene_;
  bool shouldShow_;
};

class HideSceneCommand final : public ASyncCommand {
 public:
  explicit HideSceneCommand(SceneRef scene) : scene_(std::move(scene)) {}
  void Execute() override;

 private:
  SceneRef scene_;
};

class CloseSceneCommand final : public ASyncCommand {
 public:
  explicit CloseSceneCommand(SceneRef scene) : scene_(std::move(scene)) {}
  void Execute() override;

 private:
  SceneRef scene_;
};

template <class T>
std::shared_ptr<LoadSceneCommand> MakeLoadSceneCommand(bool shouldShow) {
  return std::make_shared<LoadSceneCommand>(T::Ref(), shouldShow);
}
template <class T>
std::shared_ptr<HideSceneCommand> MakeHideSceneCommand() {
  return std::make_shared<HideSceneCommand>(T::Ref());
}
template <class T>
std::shared_ptr<CloseSceneCommand> MakeCloseSceneCommand() {
  return std::make_shared<CloseSceneCommand>(T::Ref());
}

}  // namespace hollin
