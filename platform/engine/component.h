#pragma once
// A part of a game object. Components are made by GameObject::AddComponent and live as long as it.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace platform {

class ObjectStore;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // A component carries its game object's name.
  const std::string& name() const override;
  void set_name(std::string name) override;

  // Shortcuts to the game object's queries (defined in game_object.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Takes over the state a clone must share with its original (used by Instantiate of a live object).
  // The default copies nothing: the builder's values stay.
  virtual void CopyStateFrom(const Component& original);

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class ObjectStore;
  using Factory = std::unique_ptr<Component> (*)();

  // Brings the lifecycle up to date after the object's activation or the component's enabled flag changed.
  virtual void RefreshLifecycle() {}

  GameObject* gameObject_ = nullptr;
  Factory factory_ = nullptr;  // makes an empty component of the same type, for deep copies
};

}  // namespace platform
