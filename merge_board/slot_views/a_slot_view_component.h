#pragma once
// Base of every slot view component. A component belongs to the pool that made it and is lent to one
// slot's collection at a time; it is re-applied in full at every refresh, so it keeps no game state.
//
// Lifecycle: created and parked (OnCreated, then OnDespawn) -> lent (fading in while a delayed spawn is
// pending) -> shown (OnSpawn) -> kept across refreshes -> fading out -> taken back (OnDespawn). Delayed
// spawns and despawns wait scaled game time in the update phase and never run once the component's
// object is destroyed; a later Spawn or Despawn cancels a pending spawn.

#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class ISlotView;
class SlotViewComponentPool;

class ASlotViewComponent : public platform::SceneComponent {
 public:
  // Fade in (out) even when the refresh does not animate.
  bool forceAnimateFadeIn = false;
  bool forceAnimateFadeOut = false;
  // Under the item roots, so the component moves with the item; false: under the slot roots.
  bool attachToItemSpring = true;
  SlotViewComponentPool* pool = nullptr;

  virtual bool RequiresSiblingsOrdering() const { return false; }
  // Once, when the pool makes the instance.
  virtual void OnCreated() {}
  // Shown on a slot; after the fade-in when the spawn is animated.
  virtual void OnSpawn() {}
  // Leaves its slot; also once right after creation.
  virtual void OnDespawn() {}
  // Start the fade and return its length in seconds.
  virtual float OnFadeIn() { return 0; }
  virtual float OnFadeOut() { return 0; }
  virtual void OnDragStarted() {}
  virtual void OnDragEnded() {}
  // Under the slot view's item or slot root, at rest (position zero, no rotation, scale one).
  virtual void BindToParent(ISlotView& slotView);
  virtual void SetSiblingIndex(int /*index*/) {}

  void Spawn(bool animate);
  void Despawn(bool animate);
  void SpawnImmediately();
  // OnDespawn, then back to the pool; drops a pending delayed despawn, so it goes back once.
  void DespawnImmediately();
  // Runs `action` after `delaySeconds` of game time unless the component is destroyed or `token` is
  // cancelled by then; no wait for a delay of about 0.
  platform::async::Task<> DelayedAction(float delaySeconds, std::function<void()> action,
                                        platform::async::CancellationToken token);
  // Stores the pool, then OnDespawn.
  void BindPool(SlotViewComponentPool& owner);
  void DragStarted() { OnDragStarted(); }
  void DragEnded() { OnDragEnded(); }
  // Cancelled when the component's object is destroyed.
  platform::async::CancellationToken LifetimeCts();

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  // Resets the local position, rotation and scale after a re-parenting.
  void ResetLocalTransform();

 private:
  platform::async::CancellationToken lifetimeCancellationToken_;
  bool hasLifetimeToken_ = false;
  platform::async::CancellationTokenSource spawnCts_;
  bool spawnPending_ = false;
  // Not in the designed fields: lets an immediate despawn drop a pending delayed one.
  platform::async::CancellationTokenSource despawnCts_;
  bool despawnPending_ = false;
};

// Base of every UI component of the board.
class ASlotUiViewComponent : public ASlotViewComponent {
 public:
  // Leave the parent alone (the template places itself); the local reset still applies.
  bool skipComponentParenting = false;

  bool RequiresSiblingsOrdering() const override { return true; }
  // Under the UI roots; a template stretched to its parent fills it (size delta zero).
  void BindToParent(ISlotView& slotView) override;
  void SetSiblingIndex(int index) override;

  void CopyStateFrom(const platform::Component& original) override;
};

// Components that can be put into their resting state at once (particles, tweens, animations stopped).
class IDefaultStateSlotViewComponent {
 public:
  virtual ~IDefaultStateSlotViewComponent() = default;
  virtual void ForceDefault() = 0;
};

}  // namespace hollin
