/*
 * Creates game objects, adds their components and keeps activation in step through a hierarchy.
 * New objects go to the ObjectStore, which also hears of components attached later. SetActive
 * changes one object's own flag; UpdateActiveInHierarchy then works out the combined flags of the
 * subtree and refreshes the components of the objects that changed.
 */
#include "platform/engine/game_object.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/object_store.h"
#include "platform/engine/scene.h"

namespace platform {

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return CreateWithTransform<Transform>(std::move(name), parent);
}

GameObject& GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform,
                                   Component::Factory factory, Transform* parent) {
  // Set before the transform is moved away; the factory makes another of the same derived type,
  // which the static type here no longer shows.
  static_cast<Component&>(*transform).factory_ = factory;
  return ObjectStore::Get().CreateGameObject(std::move(name), std::move(transform), parent);
}

GameObject::GameObject(Key, std::string name) {
  set_name(std::move(name));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  // The owner and the list entry are in place before the store is told, so code run from NoteAdded
  // can use them.
  added.gameObject_ = this;
  components_.push_back(std::move(component));
  ObjectStore::Get().NoteAdded(added);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  // Flags first for the whole subtree, then the hooks parent before children, so a hook sees the
  // final activation of every object.
  std::vector<Ptr<GameObject>> changed;
  auto apply = [&changed](auto& self, GameObject& object, bool parentActive) -> void {
    bool active = object.activeSelf_ && parentActive;
    // An unchanged object ends the descent: switching off a parent skips the subtree of a child
    // that was already off.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.emplace_back(&object);
    for (Transform* child : object.transform_->children_) self(self, child->gameObject(), active);
  };
  Transform* parent = transform_->parent();
  apply(apply, *this, !parent || parent->gameObject().activeInHierarchy_);
  std::vector<Ptr<Component>> components;
  for (auto& entry : changed) {
    GameObject* object = entry.get();
    // An earlier hook may have destroyed this object; hooks may also change components_, hence the
    // copied list below.
    if (!object || object->destroying_) continue;
    components.clear();
    for (auto& component : object->components_) components.emplace_back(component.get());
    for (auto& component : components) {
      if (Component* alive = component.get()) alive->RefreshLifecycle();
    }
  }
}

Scene* GameObject::scene() const {
  return transform_->parent() ? transform_->root().gameObject().scene_ : scene_;
}

std::size_t GameObject::AddDestroyListener(std::function<void()> listener) {
  std::size_t id = nextListenerId_++;
  destroyListeners_.emplace(id, std::move(listener));
  return id;
}

void GameObject::RemoveDestroyListener(std::size_t id) {
  destroyListeners_.erase(id);
}

}  // namespace platform
