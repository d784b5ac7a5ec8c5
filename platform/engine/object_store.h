#pragma once
// Engine internals: who owns the scene objects, the builder scopes that hold back Awake, the Start
// queue, the per-frame hook lists, delayed calls and the destruction queue. Not for game code.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "platform/engine/ptr.h"

namespace platform {

class Component;
class GameObject;
class SceneComponent;
class Scene;
class Transform;
class Prefab;
struct Vector3;
struct Quaternion;

enum class TickPhase { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

class ObjectStore {
 public:
  static ObjectStore& Get();
  ObjectStore();

  GameObject& CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  std::vector<GameObject*> AllGameObjects() const;

  // While a builder runs, new components wait to wake until the outermost scope ends.
  void BeginBuild();
  // Wakes the waiting components in creation order. After a failed build, destroys what it made first.
  void EndBuild(bool failed);
  bool building() const { return !scopes_.empty(); }
  void NoteCreated(GameObject& object);
  void NoteAdded(Component& component);

  void QueueStart(SceneComponent& behaviour);
  void RunStarts();
  void Tick(TickPhase phase);

  void AddInvoke(SceneComponent& owner, std::function<void()> callback, double due);
  void CancelInvokes(const SceneComponent& owner);
  void RunInvokes(double now);

  void DestroyLater(Object& object, double due);
  void DestroyNow(Object& object);
  void RunDestroys(double now);
  // Instantiate: a prefab's builder, or a copy of a live hierarchy, inside one build scope.
  GameObject& BuildPrefab(const Prefab& prefab, Transform* parent, bool worldPositionStays,
                          const Vector3* position, const Quaternion* rotation);
  GameObject& Clone(const GameObject& original, Transform* parent, bool worldPositionStays);

  // Every behaviour on a live object, in creation order (for pause, focus and quit).
  std::vector<Ptr<SceneComponent>> AllBehaviours() const;
  // Destroys every object (with their OnDisable/OnDestroy) and forgets all queued work.
  void DestroyAll();

 private:
  struct Scope {
    std::vector<Ptr<SceneComponent>> waiting;
    std::vector<Ptr<GameObject>> created;
  };
  struct TickList {
    std::vector<SceneComponent*> items;
    std::size_t holes = 0;
  };
  struct Invocation {
    Ptr<SceneComponent> owner;
    double due;
    std::uint64_t order;
    std::function<void()> callback;
  };
  struct PendingDestroy {
    Ptr<Object> object;
    double due;
  };

  void Wake(std::vector<Ptr<SceneComponent>>& waiting);
  void AddToTicks(SceneComponent& behaviour);
  void RemoveFromTicks(SceneComponent& behaviour);
  void Compact(TickList& list, int phase);
  void DestroyGameObject(GameObject& root);
  void DestroyComponent(Component& component);
  void Unlink(GameObject& object);
  GameObject& DeepCopy(const GameObject& original, Transform* parent);
  void CopyHierarchyState(const GameObject& original, GameObject& clone);

  // The map's nodes come from a pool: a start makes about a thousand objects, each a node.
  std::pmr::unsynchronized_pool_resource objectNodes_;
  std::pmr::map<int, std::unique_ptr<GameObject>> objects_;  // by instance id = creation order
  std::vector<Scope> scopes_;
  std::vector<Ptr<SceneComponent>> startQueue_;
  TickList ticks_[3];
  int tickDepth_ = 0;
  std::vector<Invocation> invocations_;
  std::uint64_t nextInvocation_ = 0;
  std::vector<PendingDestroy> destroys_;
  bool tearingDown_ = false;
};

namespace detail {
// Scene bookkeeping the frame loop drives (defined with SceneManager).
Scene& SceneForNewObjects();
void RunSceneLoads();    // Initialization: finished unloads complete, then pending loads build
void RunSceneUnloads();  // end of frame: objects of unloading scenes are destroyed
void ResetScenes();      // shutdown: destroys every object and forgets every scene
}  // namespace detail

}  // namespace platform
