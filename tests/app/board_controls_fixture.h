#pragma once
// The booted board with the HUD's own stash drop slot and item queue button: the HUD answers the board's
// questions (the drop over the stash slot, the queue view updates) and binds the slot's tap to the stash
// switch and the button's tap to the spawn. Event raises are written to `trace` ("stored", "store
// failed", "show", "hide", "nudge", "error"), the drop slot's drag-action-complete events are counted.

#include <string>
#include <utility>
#include <vector>

#include "merge_board/item_queue/item_queue_view.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "tests/app/board_fixture.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin::testing {

class BoardControlsFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The HUD installs its own answers.
    Hook<IBoardHudHook>::Reset();
  }

  void BootWithControls() {
    BootToBoard();
    FindControls();
  }
  // Again after a restart, which makes a new HUD.
  void FindControls() {
    GameUiSceneController* hud = GameUiSceneController::Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->View(), nullptr);
    dropSlot_ = hud->View()->playerInventoryDropSlot;
    queueView_ = hud->View()->itemQueueView;
    ASSERT_TRUE(dropSlot_ && queueView_);
    PlayerInventoryDropSlot& slot = DropSlot();
    ItemQueueView& view = QueueView();
    slot.onItemStored += Note("stored");
    slot.onItemStoreFailed += Note("store failed");
    slot.droppableArea->OnDragActionComplete +=
        platform::Delegate<void()>::FromLambda([this] { ++dragActionsCompleted; });
    view.onShow += Note("show");
    view.onHide += Note("hide");
    view.onNudge += Note("nudge");
    view.onError += Note("error");
    Step(30);
  }

  platform::Event<>::Handler Note(const char* raised) {
    return platform::Event<>::Handler::FromLambda([this, raised] { trace.push_back(raised); });
  }

  PlayerInventoryDropSlot& DropSlot() const { return *dropSlot_; }
  ItemQueueView& QueueView() const { return *queueView_; }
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
  // What the board asks of the HUD when a grid is shown (true) or the board prepared (false).
  void UpdateQueueView(bool wasItemAdded) const {
    Hook<IBoardHudHook>::Get().UpdateItemQueueView(wasItemAdded);
  }
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

  std::vector<std::string> trace;
  int dragActionsCompleted = 0;

 private:
  platform::Ptr<PlayerInventoryDropSlot> dropSlot_;
  platform::Ptr<ItemQueueView> queueView_;
};

}  // namespace hollin::testing
