#pragma once
// Base of every engine object: game objects, components and assets.
//
// Scene objects (game objects and their components) are owned by the engine. Destroy takes effect at
// the end of the frame (at once when the engine is not playing); weak handles (Ptr) read as empty from
// then on.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Transform;
class Prefab;
struct Vector3;
struct Quaternion;

// Shared by an object and its weak handles; cleared when the object goes away.
struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique within the run and never reused; also the object's hash code.
  int GetInstanceID() const { return instanceId_; }

  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  // Deferred to the end of the frame in which `delaySeconds` of game time have passed. A game object
  // takes its children with it. Null is ignored. Other objects (assets) only read as destroyed.
  static void Destroy(Object* object, float delaySeconds = 0);
  static void DestroyImmediate(Object* object);
  // Moves the object's root into the scene that survives scene loads.
  static void DontDestroyOnLoad(GameObject& object);

  // Clones a live game object (or the game object of a component, returning the clone's matching
  // component). An object made from a prefab re-runs its prefab's builder, others are deep-copied;
  // then every component pair gets CopyStateFrom. Awake/OnEnable of the clone run after the copy.
  template <class T>
  static T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);
  // Runs the prefab's builder under `parent`; the root is named after the prefab.
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);

  // Search the loaded scenes in creation order (objects in inactive hierarchies only when asked).
  template <class T>
  static T* FindFirstObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // The token weak handles share; made on first use.
  const std::shared_ptr<ObjectLife>& life() const;

 private:
  int instanceId_;
  std::string name_;
  mutable std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform
