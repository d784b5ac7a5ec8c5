#pragma once
// What a story asks of the tutorial while it plays: holding tutorial starts, and the buttons manager
// that locks the tutorial-managed controls (only the dialog's own button stays on). Installed with
// Hook<ITutorialStoryHook>::Set by the tutorial service once it exists; until then no tutorial can
// start anyway and there is no manager, so nothing is held or locked.

namespace hollin {

class ButtonsManager;

class ITutorialStoryHook {
 public:
  virtual ~ITutorialStoryHook() = default;
  // Owners are compared by identity; starts resume when the last owner released them.
  virtual void StopTutorialStarts(const void* /*owner*/) {}
  virtual void ResumeTutorialStarts(const void* /*owner*/) {}
  virtual ButtonsManager* GetButtonsManager() { return nullptr; }
};

}  // namespace hollin
