/*
 * Turns a finished merge into its extra drops: Execute filters the merge result, lets
 * DropBonusItems place loot, then offers the merged item to the bubble modules until one attempt
 * succeeds. Both helpers follow the same path: ask the module whether it applies, let it build a
 * result, apply that to the board, and only then animate and refresh. Services are looked up on
 * each run, and a missing one skips the steps that depend on it. The merge slot passed in serves
 * only as the start of the flights.
 */
#include "merge_board/commands/bonus_trigger_command.h"

#include "frame/hooks/frame_hooks.h"
#include "merge_board/commands/item_bubble_event.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/modules/abstract_trigger_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/bubble_bonus_trigger_result.h"
#include "merge_engine/results/merge_result.h"
#include "merge_engine/results/regular_bonus_trigger_result.h"
#include "save/player_info/player_info_service.h"
#include "save/remote_config/remote_activation_service.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

// Purely visual: the callers have already applied the item to the board, so without a scene
// controller only the animation is lost.
void SpawnFlight(const InventorySlotPtr& from, const InventorySlotPtr& to) {
  if (MergeSceneController* controller = MergeSceneController::Get()) {
    controller->MergeSceneHelper().DoSpawnAnimation(from, to);
  }
}

void RefreshBoard() {
  if (MergeSceneController* controller = MergeSceneController::Get()) controller->Refresh();
}

// A missing activation service counts as not permitted. Both special bubble attempts in Execute
// depend on this answer.
bool SpecialBubblePermitted() {
  const RemoteActivationService* activation = RemoteActivationService::TryGet();
  return activation != nullptr && activation->IsActive(SpecialBubbleConfiguration::ACTIVATION_KEY) &&
         !Hook<ITutorialHook>::Get().IsTutorialRunning();
}

}  // namespace

void BonusTriggerCommand::Execute() {
  if (!result_ || result_->State() != MergeResult::MergeState::Merged) return;
  // A transformer merge can also report the Merged state, so the state test above does not filter
  // it out.
  if (dynamic_cast<const TransformerMergeResult*>(result_.get()) != nullptr) return;
  const InventoryService* inventory = InventoryService::TryGet();
  const std::shared_ptr<MergeGrid> grid = inventory != nullptr ? inventory->ActiveMergeGrid() : nullptr;
  const MergeItemPtr merged = result_->ResultItem();
  if (!grid || !merged) return;

  DropBonusItems(*grid, merged);

  const bool permitted = SpecialBubblePermitted();
  const int64_t now = ModuleUtilities::NowUnixSeconds();
  PlayerInfoService* playerInfo = PlayerInfoService::TryGet();
  const MergeItemService* items = MergeItemService::TryGet();
  const SpecialBubbleConfiguration* special =
      items != nullptr ? items->GetSpecialBubbleConfiguration() : nullptr;
  // The stored spawn time is handed over before either special attempt, on every merge that gets
  // this far, even when special bubbles are not permitted. Without a saved value the last spawn
  // counts as 0.
  if (special != nullptr) {
    special->UpdateCooldown(
        now, playerInfo != nullptr ? playerInfo->GetLong(SPECIAL_BUBBLE_LAST_SPAWN_KEY, 0) : 0);
  }

  // TrySpawnBubble stands last because it changes the board; the cheaper conditions must all hold
  // before it runs.
  if (permitted && items != nullptr && items->HighValueRewardedAdAvailable() &&
      TrySpawnBubble(grid->GetSpawnSpecialBubbleItemModule(), merged)) {
    // Only this path saves the spawn time. A special bubble from the gem popping attempt below
    // leaves the stored value as it was.
    if (playerInfo != nullptr) playerInfo->SetData(SPECIAL_BUBBLE_LAST_SPAWN_KEY, now);
    return;
  }
  if (TrySpawnBubble(grid->GetSpawnBubbleItemModule(), merged)) return;
  // Reached only when no bubble has spawned yet. Example: no high-value video is available and the
  // regular module gives nothing; with gem popping on, the special module is then asked without
  // the video condition.
  if (permitted && special != nullptr && special->enableGemPopping) {
    TrySpawnBubble(grid->GetSpawnSpecialBubbleItemModule(), merged);
  }
}

void BonusTriggerCommand::DropBonusItems(MergeGrid& grid, const MergeItemPtr& merged) {
  AbstractTriggerModule* module = grid.GetBonusTriggerModule();
  if (module == nullptr || !module->IsApplicable(merged)) return;
  // The cast gives null both for no result and for a result of another kind, so one test covers
  // the two.
  const auto bonus = std::dynamic_pointer_cast<RegularBonusTriggerResult>(module->Process(merged));
  if (!bonus) return;
  // Must come before the loop, which reads the new items out of their slots for the sound.
  bonus->Apply();
  for (const ItemIdSlotPair& pair : bonus->ItemIdSlotPairs()) {
    if (!pair.slot) continue;
    if (AudioService* audio = AudioService::TryGet())
      audio->PlayItemSpawnAccentSound(pair.slot->Item().get());
    SpawnFlight(location_, pair.slot);
  }
  // One refresh after the loop covers all the dropped items.
  RefreshBoard();
}

// The return value steers the fallback in Execute: true ends the search, false lets the next
// module try.
bool BonusTriggerCommand::TrySpawnBubble(AbstractTriggerModule* module, const MergeItemPtr& merged) {
  if (module == nullptr || !module->IsApplicable(merged)) return false;
  const auto spawned = std::dynamic_pointer_cast<BubbleBonusTriggerResult>(module->Process(merged));
  if (!spawned) return false;
  spawned->Apply();
  const InventorySlotPtr& slot = spawned->BonusItemSlot();
  const MergeItemPtr item = slot ? slot->Item() : nullptr;
  const BubbleComponent* bubble = item != nullptr ? item->GetComponent<BubbleComponent>() : nullptr;
  if (bubble == nullptr) return false;

  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::tile_bubble_spawn);
  SpawnFlight(location_, slot);
  RefreshBoard();
  if (MergeSceneController* controller = MergeSceneController::Get()) {
    if (MergeSlotView* view = controller->GetSlotViewForSlot(slot)) view->AnimateNextRefresh();
  }
  const bool isSpecial = bubble->IsSpecialBubble();
  const bool priceFits = IsAvailableForRewardedVideo(BubbleBreakHcPrice(*item));
  const char* placement = BubblePlacement(isSpecial);
  ItemBubbleEvent event;
  event.itemId = item->TemplateId();
  event.action = "spawn";
  // A special bubble must itself allow opening by video and have a fitting price; for a regular
  // one the price alone decides. A special bubble with a fitting price that does not allow video
  // therefore reports false.
  event.adAvailPrice = isSpecial ? bubble->CanBeBrokenWithRV() && priceFits : priceFits;
  event.adAvailSdk = IsPlacementAvailable(placement);
  event.special = isSpecial;
  event.Send();
  return true;
}

}  // namespace hollin
