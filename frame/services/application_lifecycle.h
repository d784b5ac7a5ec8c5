#pragma once
// The one persistent object that carries the engine's frame and application events to the services.
//
// Every frame it forwards Update to every started service, in start order. On a change of the paused
// state (only a change) it first raises OnApplicationPaused or OnApplicationBecomesActive, then forwards
// OnApplicationPause(paused) to the services: becomes-active handlers run before the services hear of
// the resume. At quit: the becomes-active handlers are dropped, OnApplicationPaused is raised once and
// its handlers dropped, the services get OnApplicationQuit, and the time provider is released.

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class ApplicationLifecycle final : public platform::SceneComponent {
 public:
  static inline platform::Event<> OnApplicationPaused;
  static inline platform::Event<> OnApplicationBecomesActive;

  // Makes the lifecycle object and keeps it across scene loads.
  static ApplicationLifecycle& Create();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  bool paused_ = false;
};

}  // namespace hollin
