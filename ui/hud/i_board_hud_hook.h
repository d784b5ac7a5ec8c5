#pragma once
// What the board screen asks of the HUD: its missions list, its stash button and drop slot, the item
// queue button and the board's bottom info panel. Reached through Hook<IBoardHudHook>; the HUD installs
// itself when its scene exists. Until then no list is open, nothing is over the stash slot and there is
// no queue view or info panel to refresh.

namespace hollin {

class PlayerInventoryDropSlot;

class IBoardHudHook {
 public:
  virtual ~IBoardHudHook() = default;
  virtual bool IsMissionUIOpen() const { return false; }
  virtual void CloseMissionsList() {}
  // The HUD's inventory button, disabled while the board slides between the main board and the stash.
  virtual void SetInventoryButtonInteractable(bool /*interactable*/) {}
  // Whether the finger of a drag is over the stash drop slot.
  virtual bool IsOverStashDropSlot() const { return false; }
  // The stash drop slot's drag-action-complete event (the tutorial listens to it).
  virtual void RaiseStashDropSlotDragActionComplete() {}
  // The stash drop slot itself, for the transfer's toast anchor and animations; null without a HUD.
  virtual PlayerInventoryDropSlot* StashDropSlot() const { return nullptr; }
  virtual void UpdateItemQueueView(bool /*wasItemAdded*/) {}
  // Rebuilds the bottom info panel for the selection.
  virtual void RefreshMergeItemInfo() {}
};

}  // namespace hollin
