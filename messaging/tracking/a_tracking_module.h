#pragma once
// Base of the tracking modules: each turns one part of the game's traffic into analytics events while
// it is active. The tracking service activates the modules of a context (Gameplay ones when loading
// completes) that should be activated, and deactivates them at the reload.

#include "frame/hooks/frame_hooks.h"

namespace hollin {

class ATrackingModule {
 public:
  virtual ~ATrackingModule() = default;
  virtual TrackingModules Context() const = 0;
  virtual bool ShouldBeActivated() const { return true; }
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace hollin
