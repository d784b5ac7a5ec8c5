// The board screen's item actions: selling and its undo, the time locks, the generator recharge and the
// bubbles, each paid first and then queued as a command followed by a refresh.

#include "merge_board/scene/merge_scene_controller.h"

#include "merge_board/selling/dispose_merge_item_command.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

void PlaySound(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

}  // namespace

InventorySlotPtr MergeSceneController::SlotOnScreen(const MergeItemPtr& item) const {
  if (!item || !mergeGrid_) return nullptr;
  return mergeGrid_->GetInventory().GetItemSlot(item);
}

void MergeSceneController::DisposeMergeItem(const MergeItemPtr& item) {
  if (!item || MergeItemExtensions::IsLocked(item) || MergeItemExtensions::IsBlocked(item)) return;
  InventorySlotPtr slot = SlotOnScreen(item);
  if (!slot) return;
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<DisposeMergeItemCommand>(std::move(slot), [this](bool removed) {
    if (!removed) return;
    ForceItemDragEnd();
    Refresh();
  }));
  queue.Execute().Forget();
}

void MergeSceneController::UndoDisposeItem() {
  UndoService* undo = UndoService::TryGet();
  if (undo == nullptr || !undo->IsNextUndo<UndoDisposeItemAction>()) return;
  undo->Undo();
  PlaySound(Sound::accent_trash_undo);
  Refresh();
}

}  // namespace hollin
