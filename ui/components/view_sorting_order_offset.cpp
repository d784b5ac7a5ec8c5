/*
 * Applies the parent view's draw order plus an offset to a canvas on three triggers: enabling, a
 * changed offset and the view's event. All three end in ApplyOrder, and the view comes from a
 * lookup that View caches.
 */
#include "ui/components/view_sorting_order_offset.h"

#include "frame/scenes/scene_view.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace hollin {

void ViewSortingOrderOffset::SetOffset(int value) {
  offset = value;
  if (SceneViewBase* found = View()) ApplyOrder(found->SortingOrder());
}

void ViewSortingOrderOffset::OnEnable() {
  SceneViewBase* found = View();
  if (found == nullptr) return;
  if (!subscribed_) {
    found->OnSetDrawOrder.Add(
        platform::Event<int>::Handler::From(this, &ViewSortingOrderOffset::OnSetDrawOrder));
    subscribed_ = true;
  }
  ApplyOrder(found->SortingOrder());
}

void ViewSortingOrderOffset::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  // subscribed_ implies that View() has already run, so the cached pointer is enough here; a null
  // one skips the removal.
  if (SceneViewBase* found = view.get()) {
    found->OnSetDrawOrder.Remove(
        platform::Event<int>::Handler::From(this, &ViewSortingOrderOffset::OnSetDrawOrder));
  }
}

SceneViewBase* ViewSortingOrderOffset::View() {
  if (!viewLookedUp_) {
    // Set before the search, so a failed lookup is logged once and not repeated; a view that
    // appears above later is not picked up.
    viewLookedUp_ = true;
    view = GetComponentInParent<SceneViewBase>(true);
    if (!view)
      platform::Debug::LogError("ViewSortingOrderOffset on " + gameObject().name() +
                                " has no scene view above it");
    if (canvas == nullptr) canvas = GetComponent<platform::ui::Canvas>();
  }
  return view.get();
}

void ViewSortingOrderOffset::OnSetDrawOrder(int baseOrder) {
  ApplyOrder(baseOrder);
}

void ViewSortingOrderOffset::ApplyOrder(int baseOrder) {
  if (canvas == nullptr) {
    platform::Debug::LogError("ViewSortingOrderOffset on " + gameObject().name() + " has no canvas");
    return;
  }
  canvas->overrideSorting = true;
  // With the view at order 100 and an offset of -5, the canvas sorts at 95.
  canvas->sortingOrder = baseOrder + offset;
}

}  // namespace hollin
