/*
 * Moves slot view components on and off the board: parenting them under a slot view's roots,
 * fading them in and out, and handing them back to their pool. Spawn and Despawn either act at
 * once or start a fade and leave the last step to DelayedAction. Both routes end in
 * SpawnImmediately or DespawnImmediately, where the pending flags are cleared. A cancellation
 * source per direction lets a later call drop a step that is still waiting.
 */
#include "merge_board/slot_views/a_slot_view_component.h"

#include <utility>

#include "frame/utils/task_extensions.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_component_pool.h"
#include "platform/async/awaiters.h"
#include "platform/async/destroy_token.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"

namespace hollin {

void ASlotViewComponent::BindToParent(ISlotView& slotView) {
  platform::Transform* parent =
      attachToItemSpring ? slotView.ItemComponentsRoot() : slotView.SlotComponentsRoot();
  // The local values are reset right after, so the world ones need not be kept.
  if (parent != nullptr) transform().SetParent(parent, false);
  // Runs even without a parent root, so the component is then at rest under its current one.
  ResetLocalTransform();
}

void ASlotViewComponent::ResetLocalTransform() {
  transform().set_localPosition(platform::Vector3::zero());
  transform().set_localRotation(platform::Quaternion::identity());
  transform().set_localScale(platform::Vector3::one());
}

void ASlotViewComponent::Spawn(bool animate) {
  if (spawnPending_) spawnCts_.Cancel();
  spawnPending_ = false;
  if (!animate && !forceAnimateFadeIn) {
    SpawnImmediately();
    return;
  }
  const float delay = OnFadeIn();
  // A cancelled source stays cancelled, so each fade needs a new one; the earlier wait keeps its
  // own cancelled token.
  spawnCts_ = platform::async::CancellationTokenSource();
  spawnPending_ = true;
  SafeFireAndForget(DelayedAction(
      delay, [this] { SpawnImmediately(); }, spawnCts_.Token()));
}

void ASlotViewComponent::Despawn(bool animate) {
  if (spawnPending_) spawnCts_.Cancel();
  spawnPending_ = false;
  if (!animate && !forceAnimateFadeOut) {
    DespawnImmediately();
    return;
  }
  const float delay = OnFadeOut();
  despawnCts_ = platform::async::CancellationTokenSource();
  despawnPending_ = true;
  SafeFireAndForget(DelayedAction(
      delay, [this] { DespawnImmediately(); }, despawnCts_.Token()));
}

void ASlotViewComponent::SpawnImmediately() {
  spawnPending_ = false;
  OnSpawn();
}

void ASlotViewComponent::DespawnImmediately() {
  // A spawn still fading in must not show a component that is back in its pool.
  if (spawnPending_) spawnCts_.Cancel();
  spawnPending_ = false;
  // When the delayed despawn itself leads here, its token check has already passed, so this cancel
  // no longer affects it.
  if (despawnPending_) despawnCts_.Cancel();
  despawnPending_ = false;
  // Comes before the return, so the component has left its slot when the pool can lend it again.
  OnDespawn();
  if (pool != nullptr) pool->DespawnItem(*this);
}

platform::async::Task<> ASlotViewComponent::DelayedAction(float delaySeconds, std::function<void()> action,
                                                          platform::async::CancellationToken token) {
  // Copied before the wait: after a destruction nothing of `this` may be touched.
  const platform::async::CancellationToken lifetime = LifetimeCts();
  if (!platform::Mathf::Approximately(delaySeconds, 0.0f)) {
    try {
      co_await platform::async::DelaySeconds(delaySeconds, platform::async::DelayType::DeltaTime,
                                             platform::Timing::Update, lifetime);
    } catch (const platform::async::OperationCanceledException&) {
      co_return;
    }
  }
  // Cancelling `token` does not shorten the wait, it only blocks the action. A 0.3 second fade-in
  // despawned at 0.1 still wakes at 0.3 and then stops here.
  if (lifetime.IsCancellationRequested() || token.IsCancellationRequested()) co_return;
  action();
}

void ASlotViewComponent::BindPool(SlotViewComponentPool& owner) {
  pool = &owner;
  OnDespawn();
}

platform::async::CancellationToken ASlotViewComponent::LifetimeCts() {
  if (!hasLifetimeToken_) {
    lifetimeCancellationToken_ = platform::async::GetCancellationTokenOnDestroy(gameObject());
    hasLifetimeToken_ = true;
  }
  return lifetimeCancellationToken_;
}

// Of this class's fields only the settings are copied. Pool, pending flags and tokens stay the
// copy's own, so no fade or lifetime carries over from the original.
void ASlotViewComponent::CopyStateFrom(const platform::Component& original) {
  platform::SceneComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const ASlotViewComponent*>(&original)) {
    forceAnimateFadeIn = source->forceAnimateFadeIn;
    forceAnimateFadeOut = source->forceAnimateFadeOut;
    attachToItemSpring = source->attachToItemSpring;
  }
}

// Even with parenting skipped, the local transform is reset and the size delta zeroed.
void ASlotUiViewComponent::BindToParent(ISlotView& slotView) {
  if (!skipComponentParenting) {
    platform::ui::RectTransform* parent =
        attachToItemSpring ? slotView.ItemUiComponentsRoot() : slotView.SlotUiComponentsRoot();
    if (parent != nullptr) transform().SetParent(parent, false);
  }
  ResetLocalTransform();
  if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&transform())) {
    rect->set_sizeDelta(platform::Vector2::zero());
  }
}

void ASlotUiViewComponent::SetSiblingIndex(int index) {
  // An index that already matches is not written again.
  if (transform().GetSiblingIndex() != index) transform().SetSiblingIndex(index);
}

void ASlotUiViewComponent::CopyStateFrom(const platform::Component& original) {
  ASlotViewComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const ASlotUiViewComponent*>(&original)) {
    skipComponentParenting = source->skipComponentParenting;
  }
}

}  // namespace hollin
