/*
 * Flies a newly made item from a start position into its target slot, or places it there at once.
 * The controller supplies the slot's view, the scene view's configuration supplies time and
 * easing, and the slot view itself runs the flight.
 */
#include "merge_board/scene/merge_scene_helpers.h"

#include <utility>

#include "merge_board/configs/merge_item_animation_configuration.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "platform/engine/ptr.h"

namespace hollin {

// Only turns the spawning slot into a start position; the overload below does the rest.
void MergeSceneHelpers::DoSpawnAnimation(const InventorySlotPtr& spawningSlot,
                                         const InventorySlotPtr& targetSlot,
                                         std::function<void()> onComplete) const {
  MergeSlotView* from = controller_->GetSlotViewForSlot(spawningSlot);
  if (from == nullptr) return;
  DoSpawnAnimation(from->Position(), targetSlot, std::move(onComplete));
}

// Falls back to the slot view's default time when there is no scene view or no configuration.
float MergeSceneHelpers::SpawnDuration(float distance) const {
  if (view_ == nullptr || view_->config == nullptr) return MergeSlotView::DEFAULT_EASE_DURATION;
  return view_->config->SpawnMoveDuration(distance);
}

void MergeSceneHelpers::DoSpawnAnimation(platform::Vector3 from, const InventorySlotPtr& targetSlot,
                                         std::function<void()> onComplete) const {
  MergeSlotView* view = controller_->GetSlotViewForSlot(targetSlot);
  if (view == nullptr) return;
  const platform::Vector3 to = view->Position();
  // Raised for the flight so the item passes over other slots; the landing callback lowers it
  // again.
  view->DrawAboveOthers(true);
  view->AnimateNextRefresh();
  const float duration = SpawnDuration(platform::Vector3::Distance(from, to));
  const platform::tween::Ease ease = view_ != nullptr && view_->config != nullptr
                                         ? view_->config->spawnMoveEasing
                                         : platform::tween::Ease::OutQuad;
  // The view may be gone when the flight ends, so the callback asks this pointer again;
  // `onComplete` runs either way.
  platform::Ptr<MergeSlotView> target(view);
  view->DoItemEasing(
      from,
      [target, onComplete = std::move(onComplete)] {
        if (MergeSlotView* landed = target.get()) {
          landed->ResetItemRoot();
          landed->DrawAboveOthers(false);
          landed->TriggerVfx<ItemWobbleVfxTrigger>();
          landed->UpdateComponents();
        }
        if (onComplete) onComplete();
      },
      duration, ease);
}

// Needs a live target view like the animated route, but runs `onComplete` before it returns.
void MergeSceneHelpers::DoSpawnWithoutAnimation(const InventorySlotPtr& targetSlot,
                                                std::function<void()> onComplete) const {
  MergeSlotView* view = controller_->GetSlotViewForSlot(targetSlot);
  if (view == nullptr) return;
  view->ForcePosition(view->Position());
  if (onComplete) onComplete();
}

}  // namespace hollin
