/*
 * Checks a transfer, then either moves the item or refuses it. Execute tests the item first and
 * the target second; Fail handles both refusals and leaves the item in its source slot. On success
 * the feedback plays and the slots change, and only then do tracking, the grid signal and the
 * caller's callback run, in that order.
 */
#include "merge_board/stash/transfer_item_to_grid_command.h"

#include <string>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/properties/not_transferable_item_property.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/configs/item_config.h"
#include "messaging/i_screen_notifications_hook.h"
#include "platform/canvas/rect_transform.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

constexpr float TOAST_FONT_SIZE = 48;

bool IsTransferable(const MergeItemPtr& item) {
  if (item == nullptr) return false;
  const IItemConfig* config = item->ItemConfig();
  // An item without a config is refused as well, since its property cannot be looked up.
  return config != nullptr && config->GetCustomProperty<NotTransferableItemProperty>() == nullptr;
}

MergeSlotView* LiveView(const InventorySlotPtr& slot) {
  MergeSceneController* board = MergeSceneController::Get();
  // Callers must expect null: without a running board the move still happens, just with no view to
  // animate.
  return board != nullptr ? board->GetSlotViewForSlot(slot) : nullptr;
}

}  // namespace

TransferItemToGridCommand::TransferItemToGridCommand(InventorySlotPtr sourceSlot,
                                                     std::shared_ptr<MergeGrid> sourceGrid,
                                                     std::shared_ptr<MergeGrid> targetGrid,
                                                     std::function<void()> onTransferred,
                                                     PlayerInventoryDropSlot* dropSlot)
    : sourceSlot_(std::move(sourceSlot)),
      sourceGrid_(std::move(sourceGrid)),
      targetGrid_(std::move(targetGrid)),
      onTransferred_(std::move(onTransferred)),
      dropSlot_(dropSlot) {}

void TransferItemToGridCommand::Execute() {
  if (!sourceSlot_) return;
  // A pointer of its own, because the item's id is still needed after the source slot is cleared.
  const MergeItemPtr item = sourceSlot_->Item();
  if (!IsTransferable(item)) {
    Fail(NOT_TRANSFERABLE_KEY);
    return;
  }
  // A missing target grid is treated like a full one and ends in the same toast.
  const InventorySlotPtr targetSlot =
      targetGrid_ ? targetGrid_->GetInventory().GetRandomAvailableSlot() : nullptr;
  if (!targetSlot) {
    Fail(NO_SPACE_KEY);
    return;
  }
  // Done while the source slot still holds the item.
  if (MergeSlotView* view = LiveView(sourceSlot_)) view->ResetItemRoot();
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::tile_stash);
  if (PlayerInventoryDropSlot* slot = dropSlot_.get()) slot->DropAnimation();
  // Set before clear, so the item is never without a slot.
  targetSlot->SetItem(item);
  sourceSlot_->Clear();
  Track(item->TemplateId());
  // Sent after both slots have changed, so a listener that reacts at once reads the finished move.
  if (SignalBusService* bus = SignalBusService::TryGet())
    bus->SignalBus().Fire(MergeGridUpdatedSignal{targetGrid_});
  // Success only: a refused transfer returns earlier and never calls it.
  if (onTransferred_) onTransferred_();
}

void TransferItemToGridCommand::Fail(const char* key) const {
  if (MergeSlotView* view = LiveView(sourceSlot_)) view->DoItemEasing(nullptr);
  PlayerInventoryDropSlot* slot = dropSlot_.get();
  IScreenNotificationsHook& notifications = Hook<IScreenNotificationsHook>::Get();
  NotificationConfig config;
  config.message = Hook<ILocalizationHook>::Get().Translate(key);
  config.displayOverUIElement = slot != nullptr ? slot->NotificationAnchor() : nullptr;
  config.textColor = {1, 1, 1, 1};
  config.showBackGround = false;
  config.overrideFontSize = TOAST_FONT_SIZE;
  notifications.DisplayNotification(config);
  if (slot != nullptr) slot->StoreFailedAnimation();
}

void TransferItemToGridCommand::Track(const std::string& templateId) const {
  // The move itself works without a source grid, but then there is no name to track.
  if (!sourceGrid_ || !targetGrid_) return;
  const std::string& from = sourceGrid_->Name();
  const std::string& to = targetGrid_->Name();
  const char* event = nullptr;
  if (from == InventoryService::MAIN_GRID_NAME && to == InventoryService::EXTRA_INVENTORY_GRID_NAME) {
    event = INTO_STASH_EVENT;
  } else if (from == InventoryService::EXTRA_INVENTORY_GRID_NAME && to == InventoryService::MAIN_GRID_NAME) {
    event = FROM_STASH_EVENT;
  }
  if (event == nullptr) return;
  Hook<ITrackingHook>::Get().TrackEvent(event, {{ITEM_ID_PARAMETER, templateId}});
}

}  // namespace hollin
