#pragma once
// The HUD's own screens that come later: the game settings scene and the player level popup. Installed
// with Hook<IHudScreensHook>::Set by their controllers once they exist; until then nothing opens.

namespace hollin {

class CommandQueue;

class IHudScreensHook {
 public:
  virtual ~IHudScreensHook() = default;
  // Loading and showing the game settings scene.
  virtual void QueueShowSettings(CommandQueue& /*queue*/) {}
  // Loading and showing the player level popup, filled without animation.
  virtual void QueueShowPlayerLevelPopup(CommandQueue& /*queue*/) {}
};

}  // namespace hollin
