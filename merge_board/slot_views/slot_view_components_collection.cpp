/*
 * Moves a slot from one displayed list to the next by difference: whatever stays in the old list
 * once the shared components are taken out is despawned. The slot view's effect queue can force an
 * update, and an applied update or either clear empties it. The drag calls and the immediate clear
 * search the slot's object tree instead of the list, so they also reach components that have
 * already left it.
 */
#include "merge_board/slot_views/slot_view_components_collection.h"

#include <algorithm>

#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"
#include "platform/engine/game_object.h"

namespace hollin {

SlotViewComponentsCollection::SlotViewComponentsCollection(ISlotView& slotView) : slotView_(&slotView) {
  siblingsIndicesMapping_.reserve(5);
}

void SlotViewComponentsCollection::UpdateComponents(const std::vector<ASlotViewComponent*>& next,
                                                    bool animate) {
  SlotViewVfxTriggersManager& vfx = slotView_->GetSlotViewVfxTriggersManager();
  // Order counts in this comparison, so a mere reordering still goes through. With the same list
  // and a queued effect, the pass spawns nothing but renews sibling indices and empties the queue.
  if (next == *current_ && !vfx.HasAnyVfx()) return;

  std::vector<ASlotViewComponent*>& target = current_ == &components1_ ? components2_ : components1_;
  target.clear();
  for (ASlotViewComponent* component : next) {
    auto kept = std::find(current_->begin(), current_->end(), component);
    if (kept != current_->end()) {
      // Taking out the kept component leaves in current_ just those to despawn: from [A, B] to [B,
      // C], B is reused, C is spawned and ClearComponents finds only A.
      current_->erase(kept);
      reusedComponents_.push_back(component);
    } else {
      component->Spawn(animate);
      if (isBeingDragged_) component->DragStarted();
    }
    target.push_back(component);
  }
  ClearComponents(animate);
  current_ = &target;

  siblingsIndicesMapping_.clear();
  for (ASlotViewComponent* component : *current_) {
    if (std::find(reusedComponents_.begin(), reusedComponents_.end(), component) == reusedComponents_.end()) {
      component->BindToParent(*slotView_);
    }
    // Binding has to come first, because OrderSibling counts under the parent the transform has at
    // this moment.
    if (component->RequiresSiblingsOrdering()) OrderSibling(*component);
  }
  reusedComponents_.clear();
  vfx.Clear();
}

void SlotViewComponentsCollection::ClearComponents(bool animate) {
  for (ASlotViewComponent* component : *current_) component->Despawn(animate);
  current_->clear();
  slotView_->GetSlotViewVfxTriggersManager().Clear();
}

void SlotViewComponentsCollection::OrderSibling(ASlotViewComponent& component) {
  platform::Transform* parent = component.transform().parent();
  auto entry = std::find_if(siblingsIndicesMapping_.begin(), siblingsIndicesMapping_.end(),
                            [parent](const auto& pair) { return pair.first == parent; });
  if (entry == siblingsIndicesMapping_.end()) {
    siblingsIndicesMapping_.emplace_back(parent, 0);
    // emplace_back may move the storage, so the iterator is taken anew. Two components under one
    // parent get 0 and 1, and the first under another parent gets 0 again.
    entry = siblingsIndicesMapping_.end() - 1;
  }
  component.SetSiblingIndex(entry->second);
  ++entry->second;
}

void SlotViewComponentsCollection::ClearComponentsImmediately() {
  for (ASlotViewComponent* component :
       slotView_->SlotViewRoot().gameObject().GetComponentsInChildren<ASlotViewComponent>()) {
    component->DespawnImmediately();
  }
  current_->clear();
  slotView_->GetSlotViewVfxTriggersManager().Clear();
}

void SlotViewComponentsCollection::DragStarted() {
  isBeingDragged_ = true;
  for (ASlotViewComponent* component :
       slotView_->SlotViewRoot().gameObject().GetComponentsInChildren<ASlotViewComponent>()) {
    component->DragStarted();
  }
}

void SlotViewComponentsCollection::DragEnded() {
  isBeingDragged_ = false;
  for (ASlotViewComponent* component :
       slotView_->SlotViewRoot().gameObject().GetComponentsInChildren<ASlotViewComponent>()) {
    component->DragEnded();
  }
}

}  // namespace hollin
