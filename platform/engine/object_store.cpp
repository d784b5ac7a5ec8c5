/*
 * Owns the game objects and drives their components through waking, Start, the per-frame hooks,
 * delayed calls and destruction. New objects made inside a builder scope wait until the outermost
 * scope ends, so their hooks see a finished hierarchy; otherwise they are refreshed as soon as
 * they are added. Started behaviours enter one list per tick phase. Hooks may create or destroy
 * objects at nearly any point, so the loops hold weak handles, work by index or move entries out
 * before calling. Instantiate builds on the same scopes, either rerunning a prefab's builder or
 * copying component by component.
 */
#include "platform/engine/object_store.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace platform {

namespace {
// Bounds the loops over ticks_ and tickSlots_, and the bits used in unusedPhases_.
constexpr int TICK_PHASES = 3;
}

ObjectStore& ObjectStore::Get() {
  static ObjectStore store;
  return store;
}

ObjectStore::ObjectStore() : objects_(&objectNodes_) {}

// The map takes ownership of the object, and the object takes its transform as component 0;
// DeepCopy relies on that place. A child joins its parent's list and takes over its active state,
// while a root is entered in a scene.
GameObject& ObjectStore::CreateGameObject(std::string name, std::unique_ptr<Transform> transform,
                                          Transform* parent) {
  auto owned = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
  GameObject& object = *owned;
  objects_.emplace(object.GetInstanceID(), std::move(owned));
  transform->gameObject_ = &object;
  object.transform_ = transform.get();
  // Room for the transform and two more at no extra cost: the allocator's smallest block holds three.
  object.components_.reserve(3);
  object.components_.push_back(std::move(transform));
  if (parent) {
    if (parent->children_.capacity() == 0) parent->children_.reserve(3);
    parent->children_.push_back(object.transform_);
    object.transform_->parent_ = parent;
    object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    Scene& scene = detail::SceneForNewObjects();
    scene.roots_.push_back(&object);
    object.scene_ = &scene;
  }
  NoteCreated(object);
  return object;
}

std::vector<GameObject*> ObjectStore::AllGameObjects() const {
  std::vector<GameObject*> result;
  result.reserve(objects_.size());
  for (const auto& [id, object] : objects_) {
    // Dying objects stay in the map until their hooks have run, so they are filtered out of
    // searches.
    if (!object->destroying_) result.push_back(object.get());
  }
  return result;
}

// ---- builder scopes ----

void ObjectStore::BeginBuild() {
  // Scopes nest, and each one needs exactly one EndBuild, on failure too.
  scopes_.emplace_back();
}

void ObjectStore::EndBuild(bool failed) {
  // Taken off the stack before any hook runs, so that objects made by those hooks do not land in
  // the scope being closed.
  Scope scope = std::move(scopes_.back());
  scopes_.pop_back();
  if (failed) {
    for (auto& made : scope.created) {
      // Destroying a parent takes its children along, so later handles in this list may already be
      // empty.
      if (GameObject* object = made.get()) DestroyNow(*object);
    }
  }
  if (!scopes_.empty()) {
    // A nested builder's objects wake with the outer builder's, still in creation order.
    auto& outer = scopes_.back();
    for (auto& entry : scope.waiting) outer.waiting.push_back(std::move(entry));
    for (auto& entry : scope.created) outer.created.push_back(std::move(entry));
    return;
  }
  Wake(scope.waiting);
}

void ObjectStore::NoteCreated(GameObject& object) {
  if (!scopes_.empty()) scopes_.back().created.emplace_back(&object);
}

void ObjectStore::NoteAdded(Component& component) {
  auto* behaviour = CachedCast<SceneComponent>(&component);
  if (!behaviour) return;
  if (!scopes_.empty()) {
    // Holds the behaviour back until Wake, giving the builder time to finish fields, parents and
    // siblings.
    behaviour->pendingAwake_ = true;
    scopes_.back().waiting.emplace_back(behaviour);
    return;
  }
  behaviour->RefreshLifecycle();
}

void ObjectStore::Wake(std::vector<Ptr<SceneComponent>>& waiting) {
  for (auto& entry : waiting) {
    SceneComponent* behaviour = entry.get();
    // A hook of an earlier entry may have destroyed this one.
    if (!behaviour) continue;
    behaviour->pendingAwake_ = false;
    behaviour->RefreshLifecycle();
  }
}

// ---- Start and the per-frame hooks ----

void ObjectStore::QueueStart(SceneComponent& behaviour) {
  behaviour.queuedForStart_ = true;
  startQueue_.emplace_back(&behaviour);
}

void ObjectStore::RunStarts() {
  // Behaviours enabled by a Start start in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    // Copied out because a Start may add to the queue and move its storage, which would leave a
    // reference dangling.
    Ptr<SceneComponent> entry = startQueue_[i];
    SceneComponent* behaviour = entry.get();
    if (!behaviour) continue;
    behaviour->queuedForStart_ = false;
    // A behaviour disabled before its turn leaves the queue without Start; its queued flag is
    // already cleared.
    if (behaviour->started_ || !behaviour->enableCalled_) continue;
    // Set before the call, so Start is not run a second time even if it throws or the behaviour
    // gets queued again meanwhile.
    behaviour->started_ = true;
    GuardedCall([behaviour] { behaviour->Start(); });
    // The handle is empty if Start destroyed its own component, and the raw pointer must then not
    // be used.
    if (entry) AddToTicks(*behaviour);
  }
  startQueue_.clear();
}

// A phase that already has a slot is skipped, so repeated calls add no duplicates. The stored slot
// lets RemoveFromTicks reach the entry without a search.
void ObjectStore::AddToTicks(SceneComponent& behaviour) {
  for (int phase = 0; phase < TICK_PHASES; ++phase) {
    if ((behaviour.unusedPhases_ & (1u << phase)) || behaviour.tickSlots_[phase] >= 0) continue;
    auto& list = ticks_[phase];
    behaviour.tickSlots_[phase] = static_cast<int>(list.items.size());
    list.items.push_back(&behaviour);
  }
}

void ObjectStore::RemoveFromTicks(SceneComponent& behaviour) {
  for (int phase = 0; phase < TICK_PHASES; ++phase) {
    int slot = behaviour.tickSlots_[phase];
    if (slot < 0) continue;
    // Leaves a hole instead of erasing: the other slots stay right, and a Tick walking this list
    // keeps its place.
    ticks_[phase].items[static_cast<std::size_t>(slot)] = nullptr;
    ++ticks_[phase].holes;
    behaviour.tickSlots_[phase] = -1;
  }
}

// Packs the list in place and keeps its order: [A, null, B] becomes [A, B], and the slot of B goes
// from 2 to 1.
void ObjectStore::Compact(TickList& list, int phase) {
  std::size_t kept = 0;
  for (SceneComponent* behaviour : list.items) {
    if (!behaviour) continue;
    behaviour->tickSlots_[phase] = static_cast<int>(kept);
    list.items[kept++] = behaviour;
  }
  list.items.resize(kept);
  list.holes = 0;
}

void ObjectStore::Tick(TickPhase tick) {
  int phase = static_cast<int>(tick);
  TickList& list = ticks_[phase];
  // Only the outermost tick may compact, since moving entries would upset a loop further up the
  // stack. With 80 entries, 10 holes are tolerated and the 11th triggers it.
  if (tickDepth_ == 0 && list.holes > list.items.size() / 8) Compact(list, phase);
  const std::uint8_t bit = static_cast<std::uint8_t>(1u << phase);
  ++tickDepth_;
  // Fixed up front: behaviours added by a hook land behind it and wait for the next tick of this
  // phase.
  const std::size_t count = list.items.size();
  constexpr std::size_t PREFETCH_AHEAD = 8;  // behaviours live apart in memory: fetch a few ahead
  for (std::size_t i = 0; i < count; ++i) {
    if (i + PREFETCH_AHEAD < count) __builtin_prefetch(list.items[i + PREFETCH_AHEAD]);
    // Read by index each time, because a hook can grow the list and move its storage.
    SceneComponent* behaviour = list.items[i];
    if (!behaviour || !behaviour->enableCalled_) continue;
    try {
      switch (tick) {
        case TickPhase::Update:
          behaviour->Update();
          break;
        case TickPhase::LateUpdate:
          behaviour->LateUpdate();
          break;
        case TickPhase::FixedUpdate:
          behaviour->FixedUpdate();
          break;
      }
    } catch (...) {
      // One failing hook is logged and the rest of the list still runs.
      Debug::LogException(std::current_exception());
    }
    // Still in its slot means still alive; the empty default hook marked the phase unused.
    if (list.items[i] == behaviour && (behaviour->unusedPhases_ & bit)) {
      // An empty hook thus costs one call, and slots in other phases are untouched.
      list.items[i] = nullptr;
      behaviour->tickSlots_[phase] = -1;
      ++list.holes;
    }
  }
  --tickDepth_;
}

// ---- delayed calls ----

void ObjectStore::AddInvoke(SceneComponent& owner, std::function<void()> callback, double due) {
  // The running number settles ties between calls due at the same time and tells RunInvokes which
  // ones were added during its pass.
  invocations_.push_back(
      Invocation{Ptr<SceneComponent>(&owner), due, nextInvocation_++, std::move(callback)});
}

void ObjectStore::CancelInvokes(const SceneComponent& owner) {
  // Entries whose owner is gone are swept out on the same walk.
  std::erase_if(invocations_,
                [&owner](const Invocation& entry) { return !entry.owner || entry.owner.get() == &owner; });
}

void ObjectStore::RunInvokes(double now) {
  std::erase_if(invocations_, [](const Invocation& entry) { return !entry.owner; });
  // Calls added while these run wait for the next frame; a cancel in one call reaches the others.
  const std::uint64_t limit = nextInvocation_;
  while (true) {
    // Searched afresh each turn, since the last callback may have added or cancelled entries.
    // Earliest due goes first, then lowest number: (due 2, order 5), (1, 7) and (1, 6) run as 6,
    // 7, 5.
    auto best = invocations_.end();
    for (auto it = invocations_.begin(); it != invocations_.end(); ++it) {
      if (it->order >= limit || it->due > now) continue;
      if (best == invocations_.end() || it->due < best->due ||
          (it->due == best->due && it->order < best->order)) {
        best = it;
      }
    }
    if (best == invocations_.end()) break;
    // Moved out and erased before the call, so the callback may change the list without pulling
    // itself away.
    Invocation call = std::move(*best);
    invocations_.erase(best);
    if (call.owner) GuardedCall(call.callback);
  }
}

// ---- destruction ----

void ObjectStore::DestroyLater(Object& object, double due) {
  // Held weakly, so an object that goes earlier by another way is simply skipped.
  destroys_.push_back({Ptr<Object>(&object), due});
}

// Due and later entries are separated before anything is destroyed, because hooks append to
// destroys_. The cap of 16 rounds stops hooks that keep asking from holding up the frame forever;
// what is left waits for the next call.
void ObjectStore::RunDestroys(double now) {
  // A destroy asked for by an OnDestroy of this pass still happens in this frame.
  for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& entry : destroys_) {
      if (!entry.object) continue;
      (entry.due <= now ? due : later).push_back(std::move(entry));
    }
    destroys_ = std::move(later);
    if (due.empty()) break;
    for (auto& entry : due) {
      if (Object* object = entry.object.get()) DestroyNow(*object);
    }
  }
}

// Sorts by the real type: game objects go with their whole hierarchy, components go alone, and
// other objects are only marked.
void ObjectStore::DestroyNow(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObject(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*component);
  } else {
    // Assets belong to their loader; from now on they read as destroyed.
    object.life()->alive = false;
  }
}

void ObjectStore::DestroyComponent(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    throw std::invalid_argument("A Transform cannot be destroyed on its own; destroy its game object ('" +
                                component.gameObject().name() + "')");
  }
  GameObject& owner = component.gameObject();
  if (owner.destroying_) return;  // goes with its object
  if (auto* behaviour = CachedCast<SceneComponent>(&component)) {
    if (behaviour->destroying_) return;
    // Set before the hooks, so a destroy of the same component from inside them returns at the
    // check above.
    behaviour->destroying_ = true;
    if (behaviour->enableCalled_) {
      // Cleared before the call, which keeps OnDisable from running twice.
      behaviour->enableCalled_ = false;
      GuardedCall([behaviour] { behaviour->OnDisable(); });
    }
    // A behaviour that was never awake gets no OnDestroy.
    if (behaviour->awoken_) GuardedCall([behaviour] { behaviour->OnDestroy(); });
    RemoveFromTicks(*behaviour);
  }
  auto& list = owner.components_;
  // Looked up after the hooks, as they may have changed the list. Erasing frees the component, so
  // this must stay the last step.
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (found != list.end()) list.erase(found);
}

// Works in stages: mark the hierarchy, run the hooks while every object still exists, unlink, then
// free. Objects that appear during the hooks form another batch and go through the same hooks
// before anything is freed.
void ObjectStore::DestroyGameObject(GameObject& root) {
  if (root.destroying_) return;
  std::vector<Ptr<GameObject>> doomed;
  auto collect = [&doomed](auto& self, GameObject& object) -> void {
    if (object.destroying_) return;
    // The mark also ends a nested destroy of the same object, so nothing is collected twice.
    // Parents come before their children.
    object.destroying_ = true;
    doomed.emplace_back(&object);
    for (Transform* child : object.transform_->children_) self(self, child->gameObject());
  };
  collect(collect, root);

  auto behavioursOf = [](GameObject& object) {
    // Weak handles, because a hook can still cause a component listed here to go away.
    std::vector<Ptr<SceneComponent>> result;
    for (auto& component : object.components_) {
      if (auto* behaviour = CachedCast<SceneComponent>(component.get())) result.emplace_back(behaviour);
    }
    return result;
  };

  // Hooks may make children under a dying object: those go through the same steps.
  std::size_t done = 0;
  while (done < doomed.size()) {
    const std::size_t end = doomed.size();
    std::vector<std::vector<Ptr<SceneComponent>>> behaviours;
    for (std::size_t i = done; i < end; ++i) {
      behaviours.push_back(doomed[i] ? behavioursOf(*doomed[i].get()) : std::vector<Ptr<SceneComponent>>{});
      // The whole batch is marked before the first hook, so a hook cannot destroy one of these
      // components separately.
      for (auto& entry : behaviours.back()) entry->destroying_ = true;
    }
    // Finishing OnDisable for the whole batch first means that no OnDestroy meets a neighbour that
    // is still enabled.
    for (auto& list : behaviours) {
      for (auto& entry : list) {
        SceneComponent* behaviour = entry.get();
        if (!behaviour || !behaviour->enableCalled_) continue;
        behaviour->enableCalled_ = false;
        GuardedCall([behaviour] { behaviour->OnDisable(); });
      }
    }
    for (auto& list : behaviours) {
      for (auto& entry : list) {
        SceneComponent* behaviour = entry.get();
        if (behaviour && behaviour->awoken_) GuardedCall([behaviour] { behaviour->OnDestroy(); });
      }
    }
    for (std::size_t i = done; i < end; ++i) {
      GameObject* object = doomed[i].get();
      if (!object) continue;
      // Moved out so that a listener may subscribe or unsubscribe without disturbing this loop.
      auto listeners = std::move(object->destroyListeners_);
      object->destroyListeners_.clear();
      for (auto& [id, listener] : listeners) GuardedCall(listener);
    }
    for (std::size_t i = done; i < end; ++i) {
      if (GameObject* object = doomed[i].get()) {
        // Children already marked are ignored by collect, so only ones made by the hooks extend
        // doomed and cause another turn.
        for (Transform* child : object->transform_->children_) collect(collect, child->gameObject());
      }
    }
    done = end;
  }

  for (auto& entry : doomed) {
    GameObject* object = entry.get();
    if (!object) continue;
    for (auto& component : object->components_) {
      if (auto* behaviour = CachedCast<SceneComponent>(component.get())) RemoveFromTicks(*behaviour);
    }
    Transform* parent = object->transform_->parent_;
    // Only the top of a dying branch is unlinked; below it the parent's list goes away along with
    // the parent.
    if (!parent || !parent->gameObject().destroying_) Unlink(*object);
  }
  // Freed in a loop of its own, because the one above still reads the game objects of parents,
  // which come first in doomed.
  for (auto& entry : doomed) {
    if (GameObject* object = entry.get()) objects_.erase(object->GetInstanceID());
  }
}

void ObjectStore::Unlink(GameObject& object) {
  Transform& transform = *object.transform_;
  if (transform.parent_) {
    std::erase(transform.parent_->children_, &transform);
    transform.parent_ = nullptr;
  } else if (object.scene_) {
    std::erase(object.scene_->roots_, &object);
  }
  // Done for a former child as well, so the object no longer points to a scene.
  object.scene_ = nullptr;
}

std::vector<Ptr<SceneComponent>> ObjectStore::AllBehaviours() const {
  std::vector<Ptr<SceneComponent>> result;
  for (const auto& [id, object] : objects_) {
    if (object->destroying_) continue;
    for (const auto& component : object->components_) {
      if (auto* behaviour = CachedCast<SceneComponent>(component.get())) result.emplace_back(behaviour);
    }
  }
  return result;
}

// Takes roots first so that hooks run with the hierarchy intact. Hooks may make new objects, hence
// further rounds, limited to 8 so that shutdown ends.
void ObjectStore::DestroyAll() {
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    // Handles rather than pointers, since the hooks of one root may destroy another.
    std::vector<Ptr<GameObject>> roots;
    for (const auto& [id, object] : objects_) {
      if (!object->transform_->parent_ && !object->destroying_) roots.emplace_back(object.get());
    }
    for (auto& root : roots) {
      if (GameObject* object = root.get()) DestroyGameObject(*object);
    }
  }
  objects_.clear();  // whatever hooks kept making goes without hooks
  scopes_.clear();
  startQueue_.clear();
  for (auto& list : ticks_) list = TickList{};
  invocations_.clear();
  destroys_.clear();
}

// ---- Instantiate ----

GameObject& ObjectStore::BuildPrefab(const Prefab& prefab, Transform* parent, bool worldPositionStays,
                                     const Vector3* position, const Quaternion* rotation) {
  if (!prefab.builder()) throw std::invalid_argument("Prefab '" + prefab.name() + "' has no builder");
  BeginBuild();
  GameObject* root = nullptr;
  try {
    // When the world position is to stay, the builder runs without a parent and SetParent attaches
    // the root afterwards.
    root = &prefab.builder()(worldPositionStays ? nullptr : parent);
    root->set_name(prefab.name());
    root->prefab_ = &prefab;
    if (worldPositionStays && parent) root->transform().SetParent(parent, true);
    // Applied after parenting, so the given position and rotation have the last word.
    if (position) root->transform().set_position(*position);
    if (rotation) root->transform().set_rotation(*rotation);
  } catch (...) {
    // Removes what the builder had made so far and closes the scope; without it later objects
    // would wait in a scope nobody ends.
    EndBuild(true);
    throw;
  }
  // Waking comes last, so the hooks already find the name, parent and position set. Inside an
  // outer build it is put off further.
  EndBuild(false);
  return *root;
}

GameObject& ObjectStore::Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
  BeginBuild();
  GameObject* clone = nullptr;
  try {
    if (const Prefab* prefab = original.prefab_) {
      // Built without a parent; the wanted one is attached after the state is copied.
      clone = &prefab->builder()(nullptr);
      clone->prefab_ = prefab;
      CopyHierarchyState(original, *clone);
    } else {
      clone = &DeepCopy(original, nullptr);
    }
    clone->set_name(original.name());
    Transform& target = clone->transform();
    const Transform& source = original.transform();
    if (parent && !worldPositionStays) {
      target.SetParent(parent, false);
    } else {
      if (parent) target.SetParent(parent, false);
      // Reached with no parent or with worldPositionStays: the clone gets the original's world
      // position and rotation, whatever its parent did to them.
      target.SetPositionAndRotation(source.position(), source.rotation());
    }
  } catch (...) {
    EndBuild(true);
    throw;
  }
  EndBuild(false);
  return *clone;
}

// Copies one object, then its children by recursion, using the factories stored with the
// components. A missing factory throws, and Clone then discards the partial copy.
GameObject& ObjectStore::DeepCopy(const GameObject& original, Transform* parent) {
  const Transform& sourceTransform = *original.transform_;
  if (!sourceTransform.factory_) {
    throw std::logic_error("Cannot copy '" + original.name() + "': its transform type cannot be made");
  }
  std::unique_ptr<Component> made = sourceTransform.factory_();
  auto* transform = dynamic_cast<Transform*>(made.get());
  if (!transform) throw std::logic_error("Transform factory of '" + original.name() + "' made no Transform");
  // Ownership is let go only after the cast has worked; on the throw above, made still frees the
  // component.
  made.release();
  // Passed on so that the copy can itself be copied.
  transform->factory_ = sourceTransform.factory_;
  GameObject& copy = CreateGameObject(original.name(), std::unique_ptr<Transform>(transform), parent);
  copy.SetActive(original.activeSelf_);
  copy.layer = original.layer;
  copy.tag = original.tag;
  copy.transform_->CopyStateFrom(sourceTransform);
  // Starts at 1 because component 0 is the transform, handled above.
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& source = *original.components_[i];
    if (!source.factory_) {
      throw std::logic_error("Cannot copy a " + std::string(typeid(source).name()) + " of '" +
                             original.name() + "': it has no default constructor");
    }
    std::unique_ptr<Component> component = source.factory_();
    component->factory_ = source.factory_;
    Component& added = *component;
    // Attached before its state is copied, so CopyStateFrom runs on a component that already has
    // its game object. Waking waits for the end of Clone's scope.
    copy.Attach(std::move(component));
    GuardedCall([&] { added.CopyStateFrom(source); });
  }
  for (Transform* child : sourceTransform.children_) DeepCopy(child->gameObject(), copy.transform_);
  return copy;
}

// Brings a freshly built clone to the original's present state, walking both hierarchies side by
// side.
void ObjectStore::CopyHierarchyState(const GameObject& original, GameObject& clone) {
  clone.SetActive(original.activeSelf_);
  clone.layer = original.layer;
  clone.tag = original.tag;
  // Pairs by place; a component or child the original gained after it was built has no partner.
  std::size_t count = std::min(original.components_.size(), clone.components_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Component& source = *original.components_[i];
    Component& target = *clone.components_[i];
    // If the lists have shifted against each other, a pair of unlike types is passed over instead
    // of being copied.
    if (typeid(source) != typeid(target)) continue;
    GuardedCall([&] { target.CopyStateFrom(source); });
  }
  const auto& from = original.transform_->children_;
  const auto& to = clone.transform_->children_;
  for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
    CopyHierarchyState(from[i]->gameObject(), to[i]->gameObject());
  }
}

// ---- queries used by templates ----

namespace detail {

std::vector<GameObject*> AllGameObjects() {
  return ObjectStore::Get().AllGameObjects();
}

GameObject& CloneHierarchy(const GameObject& original, Transform* parent, bool worldPositionStays) {
  return ObjectStore::Get().Clone(original, parent, worldPositionStays);
}

// Finds the clone's counterpart by position, not by name. It returns null when the component is
// not under the original or the clone lacks that place.
Component* MatchingComponent(const GameObject& original, GameObject& clone, const Component& component) {
  // Path of child indices from the original's root down to the component's object.
  std::vector<int> path;
  for (const Transform* at = &component.transform(); at != &original.transform(); at = at->parent()) {
    if (!at) return nullptr;
    // Collected from the bottom up: for the third child of the first child this is 2, 0, which the
    // loop below reads backwards as 0, 2.
    path.push_back(at->GetSiblingIndex());
  }
  const Transform* target = &clone.transform();
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (*it >= target->childCount()) return nullptr;
    target = target->GetChild(*it);
  }
  const auto& sourceList = component.gameObject().components();
  const auto& targetList = target->gameObject().components();
  for (std::size_t i = 0; i < sourceList.size() && i < targetList.size(); ++i) {
    // The same index in both lists counts as the match; types are not compared here.
    if (sourceList[i].get() == &component) return targetList[i].get();
  }
  return nullptr;
}

}  // namespace detail

}  // namespace platform
