#pragma once
// The components one slot view shows, in display order. An update keeps the components that stay (they
// are neither spawned nor bound again), spawns the new ones before it despawns the ones that go, then
// binds the new ones to their parents and gives every component that asks for it its sibling index
// under its parent in list order. An update with the same list and no queued effect does nothing.
// Two lists take turns as the current one, so an update allocates nothing once they have grown.

#include <utility>
#include <vector>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/cached_cast.h"

namespace platform {
class Transform;
}

namespace hollin {

class ISlotView;

class SlotViewComponentsCollection {
 public:
  explicit SlotViewComponentsCollection(ISlotView& slotView);
  SlotViewComponentsCollection(const SlotViewComponentsCollection&) = delete;
  SlotViewComponentsCollection& operator=(const SlotViewComponentsCollection&) = delete;

  const std::vector<ASlotViewComponent*>& Components() const { return *current_; }

  void UpdateComponents(const std::vector<ASlotViewComponent*>& next, bool animate);
  // Every component under the slot view (also those still fading out) goes back to its pool at once.
  void ClearComponentsImmediately();
  // New components spawned while the item is dragged are told at once.
  void DragStarted();
  void DragEnded();

  // The first current component that is a T, or null.
  template <class T>
  T* GetComponent() const {
    return platform::FirstCast<T>(*current_);
  }

 private:
  void ClearComponents(bool animate);
  void OrderSibling(ASlotViewComponent& component);

  ISlotView* slotView_;
  std::vector<ASlotViewComponent*> components1_;
  std::vector<ASlotViewComponent*> components2_;
  std::vector<ASlotViewComponent*>* current_ = &components1_;
  std::vector<ASlotViewComponent*> reusedComponents_;
  // Parent -> next sibling index; a slot has only a few parents, so a short list beats a map.
  std::vector<std::pair<platform::Transform*, int>> siblingsIndicesMapping_;
  bool isBeingDragged_ = false;
};

}  // namespace hollin
