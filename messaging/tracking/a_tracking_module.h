#pragma once
// Base of the tracking modules: each turns one part of the game's traffic into analytics events while
// it is active. A module is a designer asset; the tracking service activates the listed modules of a
// context (Gameplay ones when loading completes) that should be activated, and deactivates them at the
// reload.

#include "frame/hooks/frame_hooks.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ATrackingModule : public platform::ScriptableObject {
 public:
  // A development aid: changes nothing that is sent.
  bool enableLogs = false;

  bool EnableLogs() const { return enableLogs; }
  virtual TrackingModules Context() const = 0;
  virtual bool ShouldBeActivated() const { return true; }
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace hollin
