#pragma once
// What a story asks of the town's world scene: the state-toggle container a toggling step belongs to,
// and whether the world camera controller is on (so a story switches its input back on only when it
// was). Camera input itself goes through the frame's IWorldHook. Installed with
// Hook<IStoryWorldHook>::Set by the world scene once it exists; until then there is no container and
// no camera.

namespace hollin {

class StateToggleContainer;
class TogglingStep;

class IStoryWorldHook {
 public:
  virtual ~IStoryWorldHook() = default;
  virtual StateToggleContainer* GetStateToggleContainer(const TogglingStep& /*step*/) { return nullptr; }
  virtual bool IsCameraControllerEnabled() const { return false; }
};

}  // namespace hollin
