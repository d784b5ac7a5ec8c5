#pragma once
// Raises template-wired events on its object's physics trigger messages: another collider entered, left
// or stays inside. With outputLog each message also writes a debug line naming the callback, the object
// and whether its event is set, for designers wiring a template.

#include <string_view>

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"
#include "platform/physics/trigger_handler.h"

namespace hollin {

class SetTriggerState final : public platform::SceneComponent, public platform::physics::ITriggerHandler {
 public:
  platform::Event<> onTriggerEnter;
  platform::Event<> onTriggerExit;
  platform::Event<> onTriggerStay;
  bool outputLog = false;

  void OnTriggerEnter(platform::physics::Collider& other) override;
  void OnTriggerStay(platform::physics::Collider& other) override;
  void OnTriggerExit(platform::physics::Collider& other) override;

  void CopyStateFrom(const platform::Component& original) override;

 private:
  void Raise(std::string_view callback, const platform::Event<>& event) const;
};

}  // namespace hollin
