#pragma once
// A component that does its work (Call) at the moments its `states` flags pick: when its object is
// created, when it starts, and each time it is enabled.

#include <cstdint>

#include "platform/engine/scene_component.h"

namespace hollin {

class BehaviourStateBase : public platform::SceneComponent {
 public:
  enum States : uint8_t { None = 0, OnCreation = 1, OnStart = 2, OnEnabled = 4 };

  uint8_t states = None;

  virtual void Call() = 0;
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace hollin
