/*
 * Carries a board drag from pick-up to drop through three view references kept by the scene
 * controller: source, target and selected. Picking up sets the source, pointer movement sets the
 * target and its highlight, and the drop reads both, so they may be reset only after the drop has
 * run. The drop asks the grid's processors for a result and changes the board only by applying it;
 * refused drops ease the source item home. An unmerge can outlast the drag, waiting for a popup's
 * answer.
 */
#include "merge_board/commands/drag_commands.h"

#include <limits>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "merge_board/commands/tap_commands.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_board/slot_views/i_item_component.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/results/merge_result.h"
#include "merge_engine/results/move_result.h"
#include "messaging/i_transformer_tracking_hook.h"
#include "messaging/tracking_meta_data.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

// Shared by charge stacking, merging and unmerging, on the view that receives the result. Charge
// stacking and unmerging call it before `Refresh`, so that refresh is the animated one.
void MarkMerged(MergeSlotView& view) {
  view.TriggerVfx<ItemMergedVfxTrigger>();
  view.TriggerVfx<ItemPunchScaleVfxTrigger>();
  view.AnimateNextRefresh();
}

// May return null, so each call site here tests the pointer and otherwise goes on without sound.
AudioService* Audio() {
  return AudioService::TryGet();
}

}  // namespace

// An empty slot or a locked item leaves source, target and selection as they were.
void SelectMergeItemCommand::Execute() {
  MergeSceneController& controller = *controller_;
  MergeSlotView* view = view_.get();
  InventorySlotPtr slot = controller.GetSlotForSlotView(view);
  if (!slot || slot->IsEmpty() || MergeItemExtensions::IsLocked(slot->Item())) return;
  controller.SetSourceMergeSlotView(view);
  controller.SetTargetMergeSlotView(nullptr);
  // The source is already recorded by now, so an item that is selected can still be dragged; only
  // the repeated selection and its refresh are skipped.
  if (controller.SelectedMergeSlotView() == view) return;
  if (MergeSlotView* previous = controller.SelectedMergeSlotView()) previous->AnimateNextRefresh();
  controller.SetSelectedMergeSlotView(view);
  controller.Refresh();
}

// Keeps the nearest view found so far, comparing squared distances so no root is needed. With a
// threshold of 50 the limit is 2500: a view 30 away (900) qualifies, one exactly 50 away does not.
// On a tie the earlier view stays. If nothing qualifies, the null result clears the previous
// target.
void PickValidSlotViewCommand::Execute() {
  MergeSceneController& controller = *controller_;
  MergeSlotView* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (MergeSlotView* view : controller.GetAllSlotViews()) {
    if (!view->IsSlotActive) continue;
    const float distance = (platform::Vector3{x_, y_, 0} - view->Position()).sqrMagnitude();
    if (distance < bestDistance && distance < squaredThreshold_) {
      bestDistance = distance;
      best = view;
    }
  }
  controller.SetTargetMergeSlotView(best);
}

// Runs the same merge processors as the drop but never applies the result.
void UpdateSlotViewHighlightCommand::Execute() {
  MergeSceneController& controller = *controller_;
  MergeSlotView* source = controller.SourceMergeSlotView();
  MergeSlotView* target = controller.TargetMergeSlotView();
  bool ok = false;
  float distance = 0;
  if (source != nullptr && target != nullptr && source != target && controller.Grid()) {
    InventorySlotPtr slotA = controller.GetSlotForSlotView(source);
    InventorySlotPtr slotB = controller.GetSlotForSlotView(target);
    if (slotA && slotB && !slotA->IsEmpty() && !slotB->IsEmpty()) {
      auto merge = controller.Grid()->MergeProcessorCollection().Process(slotA->Item(), slotB->Item());
      ok = merge != nullptr && merge->State() == MergeResult::MergeState::Merged;
      if (ok)
        distance = platform::Vector3::Distance(source->GetTargetPosition(), target->GetTargetPosition());
    }
  }
  // Every view is visited, not just the target, so that a target lit by an earlier run goes dark
  // when the finger moves on.
  for (MergeSlotView* view : controller.GetAllSlotViews()) {
    auto* item = view->ComponentsCollection().GetComponent<IItemComponent>();
    if (item == nullptr) continue;
    const bool lit = view == target && ok;
    item->SetDefaultHighlight(lit);
    item->SetGlowHighlight(lit, lit ? distance : 0);
  }
}

// Settles the drops that involve no second slot and passes the rest to `MoveOrMerge`. Without a
// source nothing can ease, so the callback is called directly; otherwise it is handed to the
// easing.
void MergeSlotEndDragCommand::Execute() {
  MergeSceneController& controller = *controller_;
  MergeSlotView* source = controller.SourceMergeSlotView();
  if (source == nullptr) {
    if (onComplete_) onComplete_();
    return;
  }
  MergeSlotView* target = controller.TargetMergeSlotView();
  if (target == nullptr) {
    source->DoItemEasing(onComplete_);
    return;
  }
  InventorySlotPtr slotA = controller.GetSlotForSlotView(source);
  InventorySlotPtr slotB = controller.GetSlotForSlotView(target);
  if (!slotA || !slotB) {
    source->DoItemEasing(onComplete_);
    return;
  }
  // Dropped on its own slot: the item eases home and becomes the selection if it was not already.
  if (slotA == slotB) {
    source->DoItemEasing(onComplete_);
    if (controller.SelectedMergeSlotView() != source) {
      controller.SetSelectedMergeSlotView(source);
      controller.Refresh();
    }
    return;
  }
  MoveOrMerge(*source, *target, slotA, slotB);
}

// Tries charge stacking, then a merge, then the move chain. The first that takes the drop returns,
// so at most one result is applied.
void MergeSlotEndDragCommand::MoveOrMerge(MergeSlotView& source, MergeSlotView& target,
                                          const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) {
  MergeSceneController& controller = *controller_;
  const std::shared_ptr<MergeGrid>& grid = controller.Grid();
  if (!grid || slotA->IsEmpty()) {
    source.DoItemEasing(onComplete_);
    return;
  }
  // Both items are copied before anything is applied, so later checks still speak of the items as
  // they were at the drop. A null `itemB` means an empty target: the merge step is skipped and a
  // successful move is a plain one.
  const MergeItemPtr itemA = slotA->Item();
  const MergeItemPtr itemB = slotB->Item();
  const bool targetBlocked = MergeItemExtensions::IsBlocked(itemB);
  const bool targetInteractable = target.Interactable;
  std::shared_ptr<MergeResult> merge =
      itemB != nullptr ? grid->MergeProcessorCollection().Process(itemA, itemB) : nullptr;

  // Charges stack before the target's flags are read: a view the tutorial disabled still takes them.
  if (auto charges = std::dynamic_pointer_cast<MergeChargesResult>(merge)) {
    // All three states end in the return below, so a charges result never falls through to the
    // ordinary merge or to a swap.
    switch (charges->ChargesState()) {
      case MergeChargesResult::ChargesMergingState::Merged:
        MarkMerged(target);
        if (AudioService* audio = Audio()) audio->PlaySound(Sound::tile_merge_t01);
        charges->Apply();
        controller.Refresh();
        break;
      case MergeChargesResult::ChargesMergingState::StackLimitReached:
        controller.ShowToaster("item_charges_max_stack_reached", &target.transform());
        source.DoItemEasing(onComplete_);
        controller.Refresh();
        break;
      case MergeChargesResult::ChargesMergingState::None:
        source.DoItemEasing(onComplete_);
        break;
    }
    return;
  }

  // A target that is disabled or blocked, or a pair that does not merge, goes on to the move
  // chain.
  if (targetInteractable && !targetBlocked && merge != nullptr &&
      merge->State() == MergeResult::MergeState::Merged) {
    // Feeding a transformer is tracked first, while the result still reads as before the feeding.
    if (auto* transformer = dynamic_cast<const TransformerMergeResult*>(merge.get()))
      Hook<ITransformerTrackingHook>::Get().TrackTransformerActivity(transformer, itemB, itemA->TemplateId(),
                                                                     {}, 1);
    merge->Apply();
    // The source slot can still hold an item after the merge; it is then animated from the
    // target's position.
    if (!slotA->IsEmpty()) controller.MergeSceneHelper().DoSpawnAnimation(target.GetTargetPosition(), slotA);
    controller.HandleMerge(merge, slotB);
    controller.SetSelectedMergeSlotView(&target);
    MarkMerged(target);
    if (AudioService* audio = Audio()) audio->PlayItemMergeSound(merge.get());
    if (TrackingMetaData* tracking = TrackingMetaData::Current()) ++tracking->MergesDone;
    // No easing carries the callback on this path, so it is called here.
    if (onComplete_) onComplete_();
    source.OnDragActionComplete.Invoke();
    target.OnDragActionComplete.Invoke();
    return;
  }

  std::shared_ptr<MoveResult> move = grid->MoveProcessorCollection().Process(slotA, slotB);
  // The move result has not been applied yet, so returning here leaves the board unchanged.
  if (!targetInteractable || targetBlocked) {
    source.DoItemEasing(onComplete_);
    return;
  }
  // Each booster status returns before the move code below, so an unmerge is applied only inside
  // `Unmerge`.
  if (auto unmerge = std::dynamic_pointer_cast<UnmergeBoosterResult>(move)) {
    switch (unmerge->BoosterStatus()) {
      case UnmergeBoosterResult::UnmergeBoosterStatus::NoFreeSlots:
        controller.ShowToaster("unmerge_no_space", &target.transform());
        source.DoItemEasing(onComplete_);
        break;
      case UnmergeBoosterResult::UnmergeBoosterStatus::CannotUnmerge:
        controller.ShowToaster("unmerge_cannot_apply", &target.transform());
        source.DoItemEasing(onComplete_);
        break;
      case UnmergeBoosterResult::UnmergeBoosterStatus::Unmerged:
        Unmerge(unmerge, source, target);
        break;
    }
    return;
  }
  if (move == nullptr || move->State() != MoveResult::MoveState::Moved) {
    source.DoItemEasing(onComplete_);
    return;
  }
  // Decided from the copied item, before `Apply` changes what the slots hold.
  const bool plainMove = itemB == nullptr;
  // After the refresh the target view shows the item that came from the source, so its easing is
  // given the source's position. In a swap the source view eases too, but with a null callback, so
  // the callback is handed over only once.
  target.DoItemEasing(source.GetTargetPosition(), onComplete_);
  if (plainMove) {
    source.ResetItemRoot();
  } else {
    source.DoItemEasing(target.Position(), nullptr);
    InventoryService* inventory = InventoryService::TryGet();
    MergeItemService* items = MergeItemService::TryGet();
    const bool onStash = inventory != nullptr && inventory->IsExtraInventoryActive();
    // Two equal top-tier items cannot go any higher, so the drop becomes a swap and the toaster
    // tells the player why. It stays quiet while the extra inventory is active.
    if (itemA->TemplateId() == itemB->TemplateId() && items != nullptr && items->IsItemTopTier(*itemA) &&
        !onStash) {
      controller.ShowToaster("toaster_max_level", &target.transform());
    }
  }
  // Applied before the refresh, so that the views redraw with the new contents.
  move->Apply();
  controller.SetSelectedMergeSlotView(&target);
  controller.Refresh();
  if (AudioService* audio = Audio()) audio->PlayItemMoveSound();
}

// Applies the unmerge at once, or after the player confirms it. The callbacks copy what they need
// and hold the views as weak handles, because the popup may answer when this command or the views
// are gone.
void MergeSlotEndDragCommand::Unmerge(const std::shared_ptr<UnmergeBoosterResult>& result,
                                      MergeSlotView& source, MergeSlotView& target) {
  MergeSceneController* controller = controller_;
  platform::Ptr<MergeSlotView> sourceView(&source);
  platform::Ptr<MergeSlotView> targetView(&target);
  std::function<void()> onComplete = onComplete_;
  // The popup answers after the drag was reset; the confirmed unmerge asks the rules again, since the
  // board may have changed meanwhile (an automatic generator filling the free slot).
  auto unmergeNow = [controller, sourceView, targetView,
                     onComplete](std::shared_ptr<UnmergeBoosterResult> unmerge) {
    MergeSlotView* from = sourceView.get();
    MergeSlotView* onto = targetView.get();
    // With either view gone the unmerge is dropped unapplied, and only the callback runs.
    if (from == nullptr || onto == nullptr) {
      if (onComplete) onComplete();
      return;
    }
    unmerge->Apply();
    if (AudioService* audio = Audio()) audio->PlaySound(Sound::tile_unmerge);
    // The booster and both resulting items are animated from the target's position. Their slots
    // are read from the result after `Apply`.
    const platform::Vector3 origin = onto->GetTargetPosition();
    MergeSceneHelpers& helpers = controller->MergeSceneHelper();
    helpers.DoSpawnAnimation(origin, unmerge->BoosterSlot());
    helpers.DoSpawnAnimation(origin, unmerge->SlotA());
    helpers.DoSpawnAnimation(origin, unmerge->SlotB());
    MarkMerged(*onto);
    controller->SetSelectedMergeSlotView(controller->GetSlotViewForSlot(unmerge->SlotB()));
    controller->Refresh();
    from->OnDragActionComplete.Invoke();
    onto->OnDragActionComplete.Invoke();
  };
  // If the result names no triggered item, the one in the source slot is taken as the booster.
  const MergeItemPtr& booster = result->TriggeredItem() ? result->TriggeredItem() : source.Slot()->Item();
  // A running tutorial skips the popup, so the unmerge happens immediately.
  const bool confirm = NeedsConfirmation(booster) && !Hook<ITutorialHook>::Get().IsTutorialRunning();
  if (!confirm) {
    unmergeNow(result);
    return;
  }
  // The slots are looked up now because the second check needs them after the drag references have
  // been cleared.
  const InventorySlotPtr slotA = controller->GetSlotForSlotView(&source);
  const InventorySlotPtr slotB = controller->GetSlotForSlotView(&target);
  // Serves both a declined popup and a failed second check. The callback is reached either through
  // the easing or, when the source view is gone, directly.
  auto easeBack = [sourceView, onComplete] {
    if (MergeSlotView* from = sourceView.get()) {
      from->DoItemEasing(onComplete);
    } else if (onComplete) {
      onComplete();
    }
  };
  auto confirmed = [controller, slotA, slotB, unmergeNow, easeBack] {
    const std::shared_ptr<MergeGrid>& grid = controller->Grid();
    auto again = grid ? std::dynamic_pointer_cast<UnmergeBoosterResult>(
                            grid->MoveProcessorCollection().Process(slotA, slotB))
                      : nullptr;
    // If the free slot was filled while the popup was open, the status is no longer `Unmerged` and
    // the booster goes home. Otherwise the new result is applied, not the one from before the
    // popup.
    if (again == nullptr || again->BoosterStatus() != UnmergeBoosterResult::UnmergeBoosterStatus::Unmerged) {
      easeBack();
      return;
    }
    unmergeNow(again);
  };
  ShowBoosterConfirmationPopupCommand(confirmed, easeBack).Execute();
}

// Clears only the drag references; the selection stays.
void ResetDraggingCommand::Execute() {
  controller_->SetSourceMergeSlotView(nullptr);
  controller_->SetTargetMergeSlotView(nullptr);
}

// The source is kept, so the drag goes on without a target, and a drop in this state eases the
// item home.
void ExitSlotViewCommand::Execute() {
  controller_->SetTargetMergeSlotView(nullptr);
}

void EaseSlotsCommand::Execute() {
  const std::vector<InventorySlotPtr>& slots = slots_.empty() ? inventory_->Slots() : slots_;
  for (const InventorySlotPtr& slot : slots) {
    // Slots without a view on screen are passed over.
    if (MergeSlotView* view = controller_->GetSlotViewForSlot(slot)) view->DoItemEasing(nullptr);
  }
}

// The old selection must be read before it is replaced. A tapped view without an item clears the
// selection but is still set to animate. No refresh is requested here, so the animation waits for
// the next one.
void SetSelectedSlotViewCommand::Execute() {
  MergeSceneController& controller = *controller_;
  if (MergeSlotView* previous = controller.SelectedMergeSlotView()) previous->AnimateNextRefresh();
  MergeSlotView* view = view_.get();
  controller.SetSelectedMergeSlotView(hasItem_ ? view : nullptr);
  if (view != nullptr) view->AnimateNextRefresh();
}

}  // namespace hollin
