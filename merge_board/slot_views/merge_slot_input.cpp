/*
 * Turns raw pointer callbacks into calls on the board's handlers. Each callback first asks Counts,
 * then the condition of its own event, and only after that dereferences the view. Whether a drag
 * is running is read from the scene controller, so all slot views share one answer.
 */
#include "merge_board/slot_views/merge_slot_input.h"

#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

namespace {

platform::Vector2 ScreenPosition(const platform::ui::PointerEventData& eventData) {
  return eventData.position;
}

// An empty std::function would throw when called, so a handler that is not set is skipped here.
void Call(const MergeSlotInput::Handler& handler, MergeSlotView& view, platform::Vector2 position) {
  if (handler) handler(view, position);
}

}  // namespace

void MergeSlotInput::ClearHandlers() {
  handleSlotDragBegin = nullptr;
  handleSlotDrag = nullptr;
  handleSlotDragEnd = nullptr;
  handleSlotEnter = nullptr;
  handleSlotExit = nullptr;
  handleSlotClicked = nullptr;
}

// The null test must precede the two flags. Ids -1 and 0 pass; 1, a second finger, is refused.
bool MergeSlotInput::Counts(const platform::ui::PointerEventData& eventData) const {
  const MergeSlotView* slotView = view.get();
  return eventData.pointerId < 1 && slotView != nullptr && slotView->Interactable && slotView->IsSlotActive;
}

// Checks the view and slot itself, since a slot view that was reset has no slot; an empty slot
// counts as not movable.
bool MergeSlotInput::HoldsMovableItem() const {
  const MergeSlotView* slotView = view.get();
  if (slotView == nullptr || !slotView->IsSlotActive || !slotView->Slot()) return false;
  const MergeItemPtr& item = slotView->Slot()->Item();
  return item != nullptr && MergeItemExtensions::IsMovable(item);
}

// The slot under the pointer is usually not the one the drag began on, so the controller's dragged
// item is asked, not this view. Without a controller there is no drag.
bool MergeSlotInput::IsDragInProgress() {
  const MergeSceneController* controller = MergeSceneController::Get();
  return controller != nullptr && controller->DraggedItem() != nullptr;
}

void MergeSlotInput::OnBeginDrag(platform::ui::PointerEventData& eventData) {
  if (!Counts(eventData) || !HoldsMovableItem()) return;
  MergeSlotView& slotView = *view;
  // The view's components learn of the drag before the board's handler runs; OnEndDrag keeps the
  // same order.
  slotView.ComponentsCollection().DragStarted();
  Call(handleSlotDragBegin, slotView, ScreenPosition(eventData));
}

void MergeSlotInput::OnDrag(platform::ui::PointerEventData& eventData) {
  if (!Counts(eventData)) return;
  Call(handleSlotDrag, *view, ScreenPosition(eventData));
}

void MergeSlotInput::OnEndDrag(platform::ui::PointerEventData& eventData) {
  if (!Counts(eventData)) return;
  if (!HoldsMovableItem()) {
    // The item stopped being movable during the drag: nobody else would end it.
    if (MergeSceneController* controller = MergeSceneController::Get()) controller->ForceItemDragEnd();
    return;
  }
  MergeSlotView& slotView = *view;
  slotView.ComponentsCollection().DragEnded();
  Call(handleSlotDragEnd, slotView, ScreenPosition(eventData));
}

void MergeSlotInput::OnPointerEnter(platform::ui::PointerEventData& eventData) {
  if (!Counts(eventData) || !IsDragInProgress()) return;
  Call(handleSlotEnter, *view, ScreenPosition(eventData));
}

void MergeSlotInput::OnPointerExit(platform::ui::PointerEventData& eventData) {
  if (!Counts(eventData) || !IsDragInProgress()) return;
  Call(handleSlotExit, *view, ScreenPosition(eventData));
}

void MergeSlotInput::OnPointerClick(platform::ui::PointerEventData& eventData) {
  if (!Counts(eventData) || IsDragInProgress()) return;
  MergeSlotView& slotView = *view;
  // Listeners on the view itself run before the board's click handler.
  slotView.OnClicked();
  Call(handleSlotClicked, slotView, ScreenPosition(eventData));
}

}  // namespace hollin
