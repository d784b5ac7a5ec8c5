#pragma once
// An object in a scene: a name, an active flag, a Transform and a list of components.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/cached_cast.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace platform {

class Scene;
class ObjectStore;

class GameObject final : public Object {
 public:
  // Makes an active object under `parent`, or at the root of the scene being built (else the active
  // scene). Inside a builder its components wake up when the builder is done, otherwise at once.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Same, with a Transform of a derived type (the UI's rectangle transform).
  template <class TransformType>
  static GameObject& CreateWithTransform(std::string name, Transform* parent = nullptr);

  ~GameObject() override;

  Transform& transform() const { return *transform_; }

  // Adds a component; on an object active in its hierarchy, outside a builder, its Awake and OnEnable
  // run before this returns.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  template <class T>
  T& GetOrAddComponent();

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object and its descendants, depth-first pre-order in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  int layer = 0;
  std::string tag = "Untagged";
  bool CompareTag(std::string_view other) const { return tag == other; }

  Scene* scene() const;
  // The prefab this object's hierarchy was built from, when it is a prefab instance's root.
  const Prefab* prefab() const { return prefab_; }

  // Called once when the object is really destroyed, after its components' OnDestroy.
  std::size_t AddDestroyListener(std::function<void()> listener);
  void RemoveDestroyListener(std::size_t id);

  // Used by the engine: not for game code.
  struct Key {
   private:
    friend class ObjectStore;
    Key() = default;
  };
  GameObject(Key, std::string name);

 private:
  friend class ObjectStore;
  friend class Transform;
  friend class Object;
  friend class SceneComponent;
  friend class SceneRuntime;

  static GameObject& CreateWith(std::string name, std::unique_ptr<Transform> transform,
                                Component::Factory factory, Transform* parent);
  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Scene* scene_ = nullptr;  // kept on roots only; children answer through their root
  const Prefab* prefab_ = nullptr;
  std::map<std::size_t, std::function<void()>> destroyListeners_;
  std::size_t nextListenerId_ = 1;
};

namespace detail {
// Every live game object, in creation order.
std::vector<GameObject*> AllGameObjects();
// Deep copy or prefab re-run of `original`'s hierarchy; returns the clone's root.
GameObject& CloneHierarchy(const GameObject& original, Transform* parent, bool worldPositionStays);
// The component of `clone` at the place `component` holds in `original`'s hierarchy.
Component* MatchingComponent(const GameObject& original, GameObject& clone, const Component& component);
}  // namespace detail

// ---- templates ----

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_base_of_v<Transform, T>, "the Transform comes with the game object");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T& result = *component;
  if constexpr (std::is_default_constructible_v<T>) {
    static_cast<Component&>(result).factory_ = []() -> std::unique_ptr<Component> {
      return std::make_unique<T>();
    };
  }
  Attach(std::move(component));
  return result;
}

template <class TransformType>
GameObject& GameObject::CreateWithTransform(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TransformType>, "CreateWithTransform needs a Transform type");
  return CreateWith(
      std::move(name), std::make_unique<TransformType>(),
      []() -> std::unique_ptr<Component> { return std::make_unique<TransformType>(); }, parent);
}

template <class T>
T& GameObject::GetOrAddComponent() {
  if (T* existing = GetComponent<T>()) return *existing;
  return AddComponent<T>();
}

template <class T>
T* GameObject::GetComponent() const {
  return FirstCast<T>(components_);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& component : components_) {
    if (auto* match = CachedCast<T>(component.get())) result.push_back(match);
  }
  return result;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* match = CachedCast<T>(component.get())) {
      out.push_back(match);
      if (firstOnly) return;
    }
  }
  for (int i = 0; i < transform_->childCount(); ++i) {
    transform_->GetChild(i)->gameObject().CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* at = transform_; at; at = at->parent()) {
    const GameObject& object = at->gameObject();
    if (!includeInactive && !object.activeInHierarchy()) continue;
    if (T* match = object.GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> result;
  for (GameObject* object : detail::AllGameObjects()) {
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if constexpr (std::is_base_of_v<T, GameObject>) {
      result.push_back(object);
    } else {
      for (const auto& component : object->components()) {
        if (auto* match = CachedCast<T>(component.get())) result.push_back(match);
      }
    }
  }
  return result;
}

template <class T>
T* Object::FindFirstObjectOfType(bool includeInactive) {
  for (GameObject* object : detail::AllGameObjects()) {
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if constexpr (std::is_base_of_v<T, GameObject>) {
      return object;
    } else {
      if (T* match = object->GetComponent<T>()) return match;
    }
  }
  return nullptr;
}

template <class T>
T* Object::Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &detail::CloneHierarchy(original, parent, worldPositionStays);
  } else {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate clones game objects and components");
    const GameObject& source = original.gameObject();
    GameObject& clone = detail::CloneHierarchy(source, parent, worldPositionStays);
    return dynamic_cast<T*>(detail::MatchingComponent(source, clone, original));
  }
}

}  // namespace platform
