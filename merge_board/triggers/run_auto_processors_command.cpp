/*
 * Carries out whatever an item does by itself once its time has come. Execute asks the grid's
 * processor chain for a result and acts on the first kind that is ready: a generator's spawn, a
 * bubble's expiry or a finished time lock. Each result changes the board only when Apply is
 * called, after which the screen is brought up to date. If none is ready, the item is registered
 * with the trigger service for another look.
 */
#include "merge_board/triggers/run_auto_processors_command.h"

#include <set>
#include <string>

#include "economy/doobering/resource_doobering_helper.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/commands/item_bubble_event.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/results/bubble_timeout_pop_trigger_result.h"
#include "merge_engine/results/generator_trigger_result.h"
#include "merge_engine/results/time_lock_trigger_result.h"
#include "platform/engine/enum_names.h"
#include "ui/audio/audio_service.h"
#include "ui/game_ui_service.h"

namespace hollin {

namespace {

// Its consumables, less those still flying to it, give it no charge now.
bool ChargesStillFlying(const MergeItem& item) {
  const auto* charged = item.GetComponent<ConsumableChargedGeneratorComponent>();
  const IItemConfig* config = item.ItemConfig();
  const auto* property =
      config != nullptr ? config->GetCustomProperty<ConsumableChargedGeneratorProperty>() : nullptr;
  // An item that is no consumable-charged generator is never held back here.
  if (charged == nullptr || property == nullptr) return false;
  int consumables = charged->consumableAmount;
  // With 3 consumables stored and 2 of them still flying, the charge test below sees 1, so the
  // generator does not spawn ahead of what the player sees arrive.
  if (property->DooberingHelper) consumables = property->DooberingHelper->GetVisualBalance(consumables);
  return !ConsumableChargedGeneratorComponent::HasCharges(*property, consumables, charged->drawIndex);
}

void FireGridUpdated(const std::shared_ptr<MergeGrid>& grid) {
  if (SignalBusService* bus = SignalBusService::TryGet()) bus->SignalBus().Fire(MergeGridUpdatedSignal{grid});
}

void PlaySound(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

// The config's sound name; empty and "none" play nothing, a name that is no sound is logged once.
void PlayAutoSpawnSound(const MergeItem& generator) {
  const auto* config = dynamic_cast<const MergeItemConfig*>(generator.ItemConfig());
  if (config == nullptr || config->autoSpawnSound.empty()) return;
  const std::optional<Sound> sound = platform::EnumParse<Sound>(config->autoSpawnSound);
  if (!sound) {
    // The set is shared by all runs and keyed by sound name, so two configs with the same wrong
    // name give one message, naming the first config.
    static std::set<std::string> logged;
    if (logged.insert(config->autoSpawnSound).second) {
      Log::Error("MergeItemConfig {0}: autoSpawnSound '{1}' names no sound; the automatic spawn plays none",
                 config->TemplateId(), config->autoSpawnSound);
    }
    return;
  }
  if (*sound != Sound::none) PlaySound(*sound);
}

}  // namespace

void RunAutoProcessorsCommand::Execute() {
  MergeSceneController* controller = MergeSceneController::Get();
  if (controller == nullptr || !item_ || !grid_) return;
  // An item in the player's hand must not change under the drag. This exit, like the one for
  // flying charges, registers no retry.
  if (controller->DraggedItem() == item_ || ChargesStillFlying(*item_)) return;
  const std::shared_ptr<TriggerResult> result = grid_->AutoProcessorCollection().Process(item_);
  // A generator result that cannot spawn does not end the method: it matches neither of the later
  // kinds and reaches Retry.
  if (auto* generator = dynamic_cast<AutoGeneratorTriggerResult*>(result.get());
      generator != nullptr && generator->CanSpawn()) {
    ShowAutoGenerator(*generator, *controller);
    return;
  }
  // While a tutorial runs, the expired bubble is left alone and falls through to Retry, so it pops
  // at the first retry after the tutorial has ended.
  if (auto* bubble = dynamic_cast<BubbleTimeoutPopTriggerResult*>(result.get());
      bubble != nullptr && !Hook<ITutorialHook>::Get().IsTutorialRunning()) {
    ShowBubbleExpiry(*bubble, *controller);
    return;
  }
  if (auto* lock = dynamic_cast<TimeLockTriggerResult*>(result.get());
      lock != nullptr && lock->canBeUnlocked()) {
    lock->Apply();
    FireGridUpdated(grid_);
    return;
  }
  Retry();
}

void RunAutoProcessorsCommand::ShowAutoGenerator(AutoGeneratorTriggerResult& result,
                                                 MergeSceneController& controller) {
  // The slot is looked up before Apply, since the spawn may use up the generator; the emptiness
  // test further down covers that case.
  const InventorySlotPtr generatorSlot = grid_->GetInventory().GetItemSlot(item_);
  result.Apply();
  const GameUIService* ui = GameUIService::TryGet();
  // An open board can still be behind another UI state. The spawned items are then placed without
  // animation or sound.
  const bool shown = controller.IsOpen() && ui != nullptr && ui->CurrentUiState() == controller.UIState();
  MergeSceneHelpers& helpers = controller.MergeSceneHelper();
  if (shown) {
    for (const InventorySlotPtr& slot : result.Slots()) helpers.DoSpawnAnimation(generatorSlot, slot);
    PlayAutoSpawnSound(*item_);
  } else {
    for (const InventorySlotPtr& slot : result.Slots()) helpers.DoSpawnWithoutAnimation(slot);
  }
  if (generatorSlot && !generatorSlot->IsEmpty()) {
    if (MergeSlotView* view = controller.GetSlotViewForSlot(generatorSlot))
      view->TriggerVfx<ItemPunchScaleVfxTrigger>();
  }
  // The refresh comes last, after the new items have been handed to the spawn helpers.
  controller.Refresh();
}

void RunAutoProcessorsCommand::ShowBubbleExpiry(BubbleTimeoutPopTriggerResult& result,
                                                MergeSceneController& controller) {
  const InventorySlotPtr slot = result.Slot();
  // The bubble component is read before Apply, which may take it from the item; only the copied
  // flag is used afterwards.
  const BubbleComponent* bubble = item_->GetComponent<BubbleComponent>();
  const bool special = bubble != nullptr && bubble->IsSpecialBubble();
  result.Apply();
  const MergeItemService* items = MergeItemService::TryGet();
  const BubbleItemConfig* regular = items != nullptr ? items->GetBubbleItemConfig() : nullptr;
  ItemBubbleEvent event;
  // The command's own pointer still names the expired bubble here, while the slot below already
  // shows what Apply left in it.
  event.itemId = item_->TemplateId();
  event.action = EXPIRED_ACTION;
  // This is the configured duration, not the time that passed; without a config it is 0.
  event.timeSecs = regular != nullptr ? regular->bubbleDurationSeconds : 0;
  // An empty slot after Apply means that nothing was gained, and the field keeps its default.
  if (slot && !slot->IsEmpty()) event.itemGained = slot->Item()->TemplateId();
  // A special bubble counts as available without a price check.
  event.adAvailPrice = special || IsAvailableForRewardedVideo(BubbleBreakHcPrice(*item_));
  event.adAvailSdk = IsPlacementAvailable(BubblePlacement(special));
  event.special = special;
  event.Send();
  // The event is sent before this test, so an expiry is tracked even if the board is closed; only
  // sound, effect and signal are left out.
  if (!controller.IsOpen()) return;
  PlaySound(Sound::tile_bubble_pop);
  if (MergeSlotView* view = controller.GetSlotViewForSlot(slot)) view->TriggerVfx<BubbleBurstVfxTrigger>();
  FireGridUpdated(grid_);
}

void RunAutoProcessorsCommand::Retry() const {
  // The delay of 1 second plus the service's 0.1 gives a new look after about 1.1 seconds. This
  // repeats while the chain has nothing ready, until TriggerItem finds the board closed, another
  // grid active or the item gone. An earlier trigger registered meanwhile takes precedence.
  if (MergeItemAutoTriggerService* service = MergeItemAutoTriggerService::TryGet())
    service->RegisterTrigger(item_, grid_, MergeItemAutoTriggerService::RETRIGGER_ON_NO_RESULT_DELAY);
}

}  // namespace hollin
