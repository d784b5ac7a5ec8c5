/*
 * Matches the views under the grid layout to the slots of a grid, one view per slot in slot order.
 * Existing active views are queued first, the layout is sized for the slot count, then each slot
 * takes a view from the queue or a new one from the template. Each view is registered with the
 * controller, bound and given its input handlers; what remains in the queue is retired.
 */
#include "merge_board/commands/init_inventory_command.h"

#include <algorithm>
#include <deque>

#include "frame/log/log.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_input.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "platform/canvas/layout_group.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"

namespace hollin {

namespace {

// The handlers hold a plain pointer to the controller, so they must not be called after it is
// gone. On a reused view they replace the ones from the earlier build.
void SetHandlers(MergeSlotInput& input, MergeSceneController& controller) {
  MergeSceneController* c = &controller;
  input.handleSlotDragBegin = [c](MergeSlotView& view, platform::Vector2 p) {
    c->HandleSlotDragBegin(view, p);
  };
  input.handleSlotDrag = [c](MergeSlotView& view, platform::Vector2 p) { c->HandleSlotDrag(view, p); };
  input.handleSlotDragEnd = [c](MergeSlotView& view, platform::Vector2 p) { c->HandleSlotDragEnd(view, p); };
  input.handleSlotEnter = [c](MergeSlotView& view, platform::Vector2 p) { c->HandleSlotEnter(view, p); };
  input.handleSlotExit = [c](MergeSlotView& view, platform::Vector2 p) { c->HandleSlotExit(view, p); };
  input.handleSlotClicked = [c](MergeSlotView& view, platform::Vector2 p) { c->HandleSlotClicked(view, p); };
}

}  // namespace

void InitInventoryCommand::Execute() {
  MergeSceneController& controller = *controller_;
  // Comes before the early return, so the old pairs of slot and view are dropped even when there
  // is nothing to build.
  controller.UnregisterAllInventorySlots();
  MergeSceneView* view = controller.View();
  const std::shared_ptr<MergeGrid>& grid = grid_;
  if (view == nullptr || !view->gridView || !grid) return;
  platform::ui::GridLayoutGroup& layout = *view->gridView;
  platform::Transform& layoutTransform = layout.transform();

  // Collected before any view is made, because new views become children of this same transform.
  std::deque<MergeSlotView*> reusable;
  for (int i = 0; i < layoutTransform.childCount(); ++i) {
    platform::GameObject& child = layoutTransform.GetChild(i)->gameObject();
    if (!child.activeSelf()) continue;
    if (auto* slotView = child.GetComponent<MergeSlotView>()) reusable.push_back(slotView);
  }

  const Inventory& inventory = grid->GetInventory();
  // At least 1, since the column count is a divisor below.
  const int columns = std::max(1, inventory.Columns());
  const int slotCount = inventory.Size();
  // Rounds up so a partly filled last row counts: with 7 columns, 63 slots give 69 / 7 = 9 rows
  // and 64 give 70 / 7 = 10.
  const int rows = std::max(1, (slotCount + columns - 1) / columns);
  layout.constraint = platform::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = columns;
  // The tighter direction decides, so the whole board fits. Against 7 x 9, a 9 x 9 board gets
  // min(0.78, 1) = 0.78, and a 5 x 6 board is enlarged by min(1.4, 1.5) = 1.4.
  const float scale =
      std::min(static_cast<float>(MergeSceneView::REFERENCE_GRID_COLUMNS) / static_cast<float>(columns),
               static_cast<float>(MergeSceneView::REFERENCE_GRID_ROWS) / static_cast<float>(rows));
  layoutTransform.set_localScale({scale, scale, scale});

  const platform::Prefab* slotTemplate = platform::Prefab::Find(view->slotViewTemplate);
  for (int i = 0; i < slotCount; ++i) {
    MergeSlotView* slotView = nullptr;
    if (!reusable.empty()) {
      slotView = reusable.front();
      reusable.pop_front();
    } else {
      // An unknown template matters only once the reusable views have run out.
      if (slotTemplate == nullptr) {
        Log::Error("The slot view template {0} is not a known prefab.", view->slotViewTemplate);
        return;
      }
      platform::GameObject* made = platform::Object::Instantiate(*slotTemplate, &layoutTransform);
      slotView = made != nullptr ? made->GetComponent<MergeSlotView>() : nullptr;
      if (slotView == nullptr) {
        Log::Error("The slot view template {0} has no MergeSlotView.", view->slotViewTemplate);
        return;
      }
      // Only new views are initialised here; reused ones just get a new slot.
      slotView->Init(&controller.GetSlotViewComponentsManager(), controller.GetSlotViewComponentsFactory());
    }
    // Column comes before row: with 7 columns, index 9 becomes SlotView_9_[2x1].
    slotView->gameObject().set_name(platform::Format(SLOT_VIEW_NAME_FORMAT, i, i % columns, i / columns));
    const InventorySlotPtr& slot = inventory.Slots()[static_cast<std::size_t>(i)];
    controller.RegisterInventorySlot(slot, *slotView);
    slotView->BindToSlot(slot, grid);
    // A view without an input component still shows its slot but gets no handlers.
    if (MergeSlotInput* input = slotView->Input()) SetHandlers(*input, controller);
  }
  // The queue now holds only surplus views: 63 reusable views and 49 slots leave 14.
  for (MergeSlotView* left : reusable) {
    if (MergeSlotInput* input = left->Input()) input->ClearHandlers();
    left->Reset();
    left->gameObject().SetActive(false);
  }
}

}  // namespace hollin
