#pragma once
// The booted board with the stash drop slot and the item queue button placed on a canvas over it, and a
// HUD double that forwards the board's questions to them as the HUD does: the drop over the stash slot,
// the queue view updates, the slot's tap to the stash switch and the queue button's tap to the spawn.
// Hook raises are written to `trace` ("stored", "store failed", "show", "hide", "nudge", "error").

#include <memory>
#include <string>
#include <vector>

#include "frame/scenes/scene_widgets.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/item_queue/spawn_from_item_queue_command.h"
#include "merge_board/item_queue/update_item_queue_view_command.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"

namespace hollin::testing {

struct ControlsHud final : IBoardHudHook {
  // Weak: a restart destroys the controls with their scene.
  platform::Ptr<PlayerInventoryDropSlot> dropSlot;
  platform::Ptr<ItemQueueView> queueView;
  int dragActionsCompleted = 0;

  bool IsOverStashDropSlot() const override { return dropSlot && dropSlot->IsDroppedOver(); }
  void RaiseStashDropSlotDragActionComplete() override {
    ++dragActionsCompleted;
    if (dropSlot) dropSlot->InvokeDragActionComplete();
  }
  PlayerInventoryDropSlot* StashDropSlot() const override { return dropSlot.get(); }
  void UpdateItemQueueView(bool wasItemAdded) override {
    if (InventoryService* inventory = InventoryService::TryGet()) {
      UpdateItemQueueViewCommand(*inventory, queueView.get(), wasItemAdded).Execute();
    }
  }
};

class BoardControlsFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IBoardHudHook>::Set(&controls);
  }
  void TearDown() override {
    Hook<IBoardHudHook>::Reset();
    BoardFixture::TearDown();
  }

  void BootWithControls() {
    BootToBoard();
    PlaceControls();
  }
  // On a canvas of their own, above the board where the HUD has them; again after a restart, which
  // takes them away.
  void PlaceControls() {
    platform::GameObject& canvas = SceneWidgets::CanvasRoot("TestHud", 50);
    canvas.AddComponent<platform::ui::GraphicRaycaster>();
    PlayerInventoryDropSlot& slot = BuildPlayerInventoryDropSlot(canvas.transform());
    slot.transform().set_position({140, 1910, 0});
    slot.AddOnClick(IClickable::ClickHandler::From(this, &BoardControlsFixture::OnDropSlotClicked));
    ItemQueueView& view = BuildItemQueueView(canvas.transform());
    view.transform().set_position({940, 1910, 0});
    view.Button()->AddOnClick(IClickable::ClickHandler::From(this, &BoardControlsFixture::OnQueueClicked));
    controls.dropSlot = &slot;
    controls.queueView = &view;
    slot.onItemStored.AddListener([this] { trace.push_back("stored"); });
    slot.onItemStoreFailed.AddListener([this] { trace.push_back("store failed"); });
    view.onShow.AddListener([this] { trace.push_back("show"); });
    view.onHide.AddListener([this] { trace.push_back("hide"); });
    view.onNudge.AddListener([this] { trace.push_back("nudge"); });
    view.onError.AddListener([this] { trace.push_back("error"); });
    // The board's opening and queue update, as a HUD there from the start hears them.
    SignalBusService::Get().SignalBus().Fire(MergeGridOpenedSignal{Board().Grid()});
    controls.UpdateItemQueueView(true);
    Step(30);
  }

  PlayerInventoryDropSlot& DropSlot() const { return *controls.dropSlot; }
  ItemQueueView& QueueView() const { return *controls.queueView; }
  MergeGrid& Stash() const { return *InventoryService::Get().GetExtraInventoryMergeGrid(); }
  platform::Vector2 DropSlotCentre() const {
    platform::Vector3 p = DropSlot().transform().position();
    return {p.x, p.y};
  }
  platform::Vector2 QueueButtonCentre() const {
    platform::Vector3 p = QueueView().transform().position();
    return {p.x, p.y};
  }
  std::string Label() const { return DropSlot().label->text(); }
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

  ControlsHud controls;
  std::vector<std::string> trace;
  int queueTaps = 0;

 private:
  void OnDropSlotClicked(IClickable& /*clickable*/) { Board().OnExtraInventoryButtonClick(); }
  void OnQueueClicked(IClickable& /*clickable*/) {
    ++queueTaps;
    SpawnFromItemQueueCommand(&QueueView()).Execute();
  }
};

}  // namespace hollin::testing
