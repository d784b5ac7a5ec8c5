/*
 * Turns changes of the enabled and active state into lifecycle hooks, and passes timed callbacks
 * and the first Start to ObjectStore. RefreshLifecycle compares the state wanted now with the
 * flags kept from earlier calls and runs only the hooks that are due. Flags are set before their
 * hook runs, so a nested refresh does not repeat it.
 */
#include "platform/engine/scene_component.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/object_store.h"
#include "platform/engine/time.h"

namespace platform {

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLifecycle();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

void SceneComponent::Invoke(std::function<void()> callback, float delaySeconds) {
  if (!callback) return;
  ObjectStore::Get().AddInvoke(*this, std::move(callback), static_cast<double>(Time::time) + delaySeconds);
}

void SceneComponent::CancelInvoke() {
  ObjectStore::Get().CancelInvokes(*this);
}

// Reached only when a class does not override the hook: the behaviour leaves that phase's list.
void SceneComponent::Update() {
  unusedPhases_ |= 1u << static_cast<int>(TickPhase::Update);
}
void SceneComponent::LateUpdate() {
  unusedPhases_ |= 1u << static_cast<int>(TickPhase::LateUpdate);
}
void SceneComponent::FixedUpdate() {
  unusedPhases_ |= 1u << static_cast<int>(TickPhase::FixedUpdate);
}

void SceneComponent::RefreshLifecycle() {
  if (pendingAwake_ || destroying_) return;
  GameObject& object = gameObject();
  if (object.destroying_) return;
  // A hook may destroy this component, so self is checked after Awake and OnEnable before members
  // are touched again.
  Ptr<SceneComponent> self(this);
  if (!awoken_ && object.activeInHierarchy()) {
    awoken_ = true;
    GuardedCall([this] { Awake(); });
    if (!self) return;
  }
  // Worked out after Awake, which may itself have disabled or deactivated the object.
  bool wanted = awoken_ && enabled() && object.activeInHierarchy() && !destroying_ && !object.destroying_;
  if (wanted && !enableCalled_) {
    enableCalled_ = true;
    GuardedCall([this] { OnEnable(); });
    if (!self) return;
    // OnEnable may have disabled the component again, so enableCalled_ is read afresh.
    if (enableCalled_ && !started_ && !queuedForStart_) ObjectStore::Get().QueueStart(*this);
  } else if (!wanted && enableCalled_) {
    enableCalled_ = false;
    GuardedCall([this] { OnDisable(); });
  }
}

}  // namespace platform
