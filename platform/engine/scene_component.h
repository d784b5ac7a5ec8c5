#pragma once
// A game component with lifecycle hooks, all empty by default.
//
// Order: Awake (once, when the object is first active in its hierarchy; inside a scene or prefab
// builder only after the builder finished) -> OnEnable (each time it becomes active and enabled) ->
// Start (once, before its first Update, only while enabled) -> FixedUpdate / Update / LateUpdate each
// frame while active and enabled -> OnDisable (deactivation, disabling, destruction) -> OnDestroy (last,
// only if Awake ran). Every hook runs inside a catch that logs the exception.
//
// Only the per-frame hooks a class overrides are called: the empty defaults take the behaviour off that
// phase's list when first reached, so an override must not call them.

#include <cstdint>
#include <functional>

#include "platform/engine/behaviour.h"

namespace platform {

class SceneComponent : public Behaviour {
 public:
  // Calls `callback` once `delaySeconds` of game time have passed, after that frame's Update; dropped
  // when this behaviour is destroyed.
  void Invoke(std::function<void()> callback, float delaySeconds);
  void CancelInvoke();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class ObjectStore;
  friend class Engine;

  void RefreshLifecycle() override;

  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool queuedForStart_ = false;
  bool pendingAwake_ = false;  // made inside a builder that has not finished
  bool destroying_ = false;
  std::uint8_t unusedPhases_ = 0;  // per-frame hooks found not overridden
  int tickSlots_[3] = {-1, -1, -1};
};

}  // namespace platform
