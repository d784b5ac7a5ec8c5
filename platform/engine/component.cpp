/*
 * Forwards a component's transform and name to its game object; until one is attached, the name is
 * the component's own, while transform() needs the object.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"

namespace platform {

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::set_name(std::string name) {
  if (gameObject_) {
    gameObject_->set_name(std::move(name));
  } else {
    Object::set_name(std::move(name));
  }
}

void Component::CopyStateFrom(const Component& /*original*/) {}

}  // namespace platform
