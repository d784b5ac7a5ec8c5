/*
 * Turns a tap on a board slot into the effect of the item in it. The dispatch command processes
 * the item through the grid's trigger chain, finds the kind of the result by casting, and hands
 * slot and result to the matching activation command. Some kinds pass through a confirmation
 * first, and then the result is computed again. The commands share the small helpers at the top,
 * which look up the scene controller, views and audio on each call, so a missing scene mostly
 * costs feedback rather than a crash. Refusals end in a toast, a shake, a popup or silence.
 */
#include "merge_board/commands/tap_commands.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "economy/i_energy_service_hook.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/commands/consumable_grants.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/properties/booster_confirmation_popup_item_property.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/merge_scene_helpers.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/results/consumable_trigger_result.h"
#include "merge_engine/results/energy_regeneration_booster_trigger_result.h"
#include "merge_engine/results/generator_trigger_result.h"
#include "merge_engine/results/time_skip_trigger_result.h"
#include "merge_engine/results/transform_booster_trigger_result.h"
#include "messaging/tracking_meta_data.h"
#include "platform/engine/player_prefs.h"
#include "ui/audio/audio_service.h"
#include "ui/localization/loca_key_override_custom_property.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

namespace {

MergeSceneController* Controller() {
  return MergeSceneController::Get();
}

// Null both without a scene controller and when the controller has no view for the slot, so
// callers check a single pointer.
MergeSlotView* ViewOf(const InventorySlotPtr& slot) {
  MergeSceneController* controller = Controller();
  return controller != nullptr ? controller->GetSlotViewForSlot(slot) : nullptr;
}

void Refresh() {
  if (MergeSceneController* controller = Controller()) controller->Refresh();
}

void PlaySound(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

void Track(std::string_view name, ITrackingHook::Parameters parameters) {
  Hook<ITrackingHook>::Get().TrackEvent(name, parameters);
}

// Boosters send only the item id; the consumable command sends its own event, which also carries
// the amount gained.
void TrackBooster(const MergeItemPtr& item) {
  if (item != nullptr) Track(CONSUME_ITEM_EVENT, {{"itemid", item->TemplateId()}});
}

// The toast is tied to the slot's view when there is one. Without a view it is still shown, with a
// null transform; without a controller it is dropped.
void Toast(const std::string& key, const InventorySlotPtr& slot) {
  MergeSceneController* controller = Controller();
  if (controller == nullptr) return;
  MergeSlotView* view = controller->GetSlotViewForSlot(slot);
  controller->ShowToaster(key, view != nullptr ? &view->transform() : nullptr);
}

// An item's config can replace the refusal text. An empty override counts as none and falls back
// to the general key.
std::string NoEffectKey(const MergeItemPtr& item) {
  if (item != nullptr && item->ItemConfig() != nullptr) {
    if (const auto* overrides = item->ItemConfig()->GetCustomProperty<LocaKeyOverrideCustomProperty>()) {
      if (!overrides->noEffectKeyOverride.empty()) return overrides->noEffectKeyOverride;
    }
  }
  return "toaster_no_effect";
}

void PunchPositionUnlessLowFeedback(const InventorySlotPtr& slot) {
  if (IsLowFeedbackMode()) return;
  if (MergeSlotView* view = ViewOf(slot)) view->TriggerVfx<ItemPunchPositionVfxTrigger>();
}

// Runs `action` at once, or after the player confirmed.
void WithConfirmation(const MergeItemPtr& item, std::function<void()> action) {
  // Without the confirmation property the action has finished when this returns. With it, this
  // returns while the popup is still open, so the action must own everything it uses.
  if (NeedsConfirmation(item)) {
    ShowBoosterConfirmationPopupCommand(std::move(action), nullptr).Execute();
  } else {
    action();
  }
}

// The tap chain's result for the slot's item as it is now, as a T; null when it is not one.
template <class T>
std::shared_ptr<T> ResultNow(const InventorySlotPtr& slot) {
  // The slot may have been emptied or given another item while the popup was open. An empty slot,
  // or an item whose result is of another kind, gives null and the caller does nothing.
  MergeSceneController* controller = Controller();
  if (controller == nullptr || !controller->Grid() || slot->IsEmpty()) return nullptr;
  return std::dynamic_pointer_cast<T>(controller->Grid()->TriggerProcessorCollection().Process(slot->Item()));
}

// The punch every other view gets from a booster's item root.
void PunchOthersFrom(MergeSlotView& booster, std::function<void(MergeSlotView&)> onStart) {
  // The booster's own view is skipped, because it is the origin the others are punched away from
  // or towards. An empty onStart leaves just the punch.
  MergeSceneController* controller = Controller();
  if (controller == nullptr) return;
  for (MergeSlotView* view : controller->GetAllSlotViews()) {
    if (view == &booster) continue;
    std::function<void()> onStartHere;
    if (onStart) {
      // The callback runs when the effect starts it, so it holds the view through a Ptr and checks
      // it again instead of keeping a raw pointer from this loop.
      onStartHere = [onStart, target = platform::Ptr<MergeSlotView>(view)] {
        if (MergeSlotView* each = target.get()) onStart(*each);
      };
    }
    view->TriggerVfx(std::make_unique<ItemRootDirectionalPunchVfxTrigger>(
        platform::Ptr<platform::Transform>(booster.ItemRoot()), std::move(onStartHere)));
  }
}

// Shared by the energy booster and the "InfiniteEnergy" consumable. A null view skips the sound as
// well as the effects.
void ActivateEnergyBoosterEffect(MergeSlotView* view) {
  if (view == nullptr) return;
  view->TriggerVfx<EnergyBoosterVfxTrigger>();
  PunchOthersFrom(*view, nullptr);
  PlaySound(Sound::tile_energybooster_activate);
}

}  // namespace

bool NeedsConfirmation(const MergeItemPtr& item) {
  return item != nullptr && item->ItemConfig() != nullptr &&
         item->ItemConfig()->HasCustomProperty<BoosterConfirmationPopupItemProperty>();
}

// The setting counts as off until a nonzero value has been stored, so the shakes play by default.
bool IsLowFeedbackMode() {
  return platform::PlayerPrefs::GetInt(LOW_FEEDBACK_MODE_KEY, 0) != 0;
}

// ---- dispatch ----

void TriggerProcessorCollectionCommand::Execute() {
  MergeSceneController* controller = Controller();
  if (!slot_ || slot_->IsEmpty() || controller == nullptr || !controller->Grid()) return;
  const MergeItemPtr item = slot_->Item();
  std::shared_ptr<TriggerResult> result = controller->Grid()->TriggerProcessorCollection().Process(item);
  // The lambdas below capture this local copy by value. Capturing the member would capture the
  // command itself, which may be gone by the time the player answers the popup.
  InventorySlotPtr slot = slot_;

  if (auto consumable = std::dynamic_pointer_cast<ConsumableTriggerResult>(result)) {
    // The flag tells the action which result to use: after a popup it asks the chain again,
    // otherwise the result from this tap is still current.
    WithConfirmation(item, [slot, consumable, confirmed = NeedsConfirmation(item)] {
      auto current = confirmed ? ResultNow<ConsumableTriggerResult>(slot) : consumable;
      if (current == nullptr) return;
      // The generator is selected first because this command reads the consumable's type from the
      // slot, and activation takes the item off the board.
      SelectConsumableChargedGeneratorCommand(slot).Execute();
      ActivateConsumableCommand(slot, current).Execute();
    });
    return;
  }
  if (auto timeSkip = std::dynamic_pointer_cast<TimeSkipTriggerResult>(result)) {
    // A time skip with nothing to skip goes straight to the command, which shows the refusal. The
    // player is not asked to confirm something that would have no effect.
    if (!timeSkip->CanApplyTimeSkip()) {
      ActivateTimeSkipBoosterCommand(slot, timeSkip).Execute();
      return;
    }
    WithConfirmation(item, [slot, timeSkip, confirmed = NeedsConfirmation(item)] {
      auto current = confirmed ? ResultNow<TimeSkipTriggerResult>(slot) : timeSkip;
      if (current == nullptr) return;
      ActivateTimeSkipBoosterCommand(slot, current).Execute();
      if (current->CanApplyTimeSkip()) TrackBooster(current->TriggeredItem());
    });
    return;
  }
  if (auto energy = std::dynamic_pointer_cast<EnergyRegenerationBoosterTriggerResult>(result)) {
    // Tracking follows the activation and takes the item from the result, so it does not depend on
    // what the slot holds by then.
    WithConfirmation(item, [slot, energy, confirmed = NeedsConfirmation(item)] {
      auto current = confirmed ? ResultNow<EnergyRegenerationBoosterTriggerResult>(slot) : energy;
      if (current == nullptr) return;
      ActivateEnergyBoosterCommand(slot, current).Execute();
      TrackBooster(current->TriggeredItem());
    });
    return;
  }
  // The casts above give null for a null result, so this check can wait until here.
  if (result == nullptr) return;
  if (auto transform = std::dynamic_pointer_cast<TransformBoosterTriggerResult>(result)) {
    // Asked before the command runs, since the command applies the result and the answer could
    // differ afterwards. A refused booster is not tracked as consumed.
    const bool applies = transform->CanApplyTransformBooster();
    ActivateTransformBoosterCommand(slot, transform).Execute();
    if (applies) TrackBooster(item);
    return;
  }
  if (auto generator = std::dynamic_pointer_cast<GeneratorTriggerResult>(result)) {
    ActivateGeneratorCommand(slot, generator).Execute();
    return;
  }
  // The live-ops milestone items are handed to their commands once live operations exist.
}

// ---- consumables ----

void ActivateConsumableCommand::Execute() {
  if (!result_ || !result_->CanConsume() || !slot_) return;
  const std::string type = result_->ConsumableType();
  const int value = result_->ConsumableValue();
  // Item and view are fetched before Apply. The shared pointer keeps the item's id readable for
  // the tracking event after it has left the slot.
  const MergeItemPtr item = result_->TriggeredItem();
  MergeSlotView* view = ViewOf(slot_);
  platform::Transform* source = view != nullptr ? view->ItemRoot() : nullptr;

  ConsumableGrant grant = ConsumableGrants::For(type);
  // This must stay ahead of Apply: once the result is applied the item is gone.
  if (!grant.available) {
    // The owner of this grant is not running: the item stays, so the player loses nothing.
    Log::Warning("The consumable {0} of type {1} stays on the board: nothing can grant it yet.",
                 item != nullptr ? item->TemplateId() : std::string(), type);
    return;
  }
  // The item leaves the board before the grant, so a failing apply never grants twice.
  result_->Apply();
  if (grant.grant) {
    // With a value of 0, a grant that needs a positive value logs the error and gives nothing,
    // while a grant without that need still receives the 0. Tracking and the refresh follow in
    // both cases.
    if (value < 1 && grant.needsPositiveValue) {
      Log::Error("Consumable {0} (type {1}) has the value {2}: nothing is granted.",
                 item != nullptr ? item->TemplateId() : std::string(), type, value);
    } else {
      grant.grant(value, source);
    }
  }
  // This type also gets the energy booster's look and sound, on the view found before the item
  // left.
  if (type == "InfiniteEnergy") ActivateEnergyBoosterEffect(view);
  Track(CONSUME_ITEM_EVENT, {{"itemid", item != nullptr ? item->TemplateId() : std::string()},
                             {"amountgained", std::to_string(value)}});
  Refresh();
}

void SelectConsumableChargedGeneratorCommand::Execute() {
  MergeSceneController* controller = Controller();
  if (controller == nullptr || !controller->Grid() || !slot_ || slot_->IsEmpty()) return;
  const auto* config = dynamic_cast<const MergeItemConfig*>(slot_->Item()->ItemConfig());
  if (config == nullptr || !config->IsConsumable()) return;
  // This reference points into the consumable's config and is compared with each generator's
  // consumableId.
  const std::string& type = config->consumableType;
  for (const InventorySlotPtr& slot : controller->Grid()->GetInventory().Slots()) {
    if (slot->IsEmpty() || slot->Item()->ItemConfig() == nullptr) continue;
    const auto* property =
        slot->Item()->ItemConfig()->GetCustomProperty<ConsumableChargedGeneratorProperty>();
    // The first match in slot order wins, and the search ends there even if that slot has no view
    // to select.
    if (property == nullptr || property->consumableId != type) continue;
    if (MergeSlotView* view = controller->GetSlotViewForSlot(slot)) {
      controller->SetSelectedMergeSlotView(view);
      controller->Refresh();
    }
    return;
  }
}

// ---- boosters ----

void ActivateEnergyBoosterCommand::Execute() {
  // The effect starts before the result is applied. A slot without a view loses only the effect;
  // the result still applies.
  ActivateEnergyBoosterEffect(ViewOf(slot_));
  if (result_) result_->Apply();
}

void ActivateTimeSkipBoosterCommand::Execute() {
  if (!result_) return;
  if (result_->CanApplyTimeSkip()) {
    result_->Apply();
    // The slots are copied so that shuffling does not touch the result's own list.
    std::vector<InventorySlotPtr> affected = result_->AffectedInventorySlots();
    std::shuffle(affected.begin(), affected.end(), std::mt19937(std::random_device{}()));
    for (std::size_t i = 0; i < affected.size(); ++i) {
      if (MergeSlotView* view = ViewOf(affected[i])) {
        // The random order makes the effects ripple over the board. Three slots get 0, 0.1 and
        // 0.2; a slot without a view still uses up its step.
        view->TriggerVfx(std::make_unique<TimeSkipVfxTrigger>(0.1f * static_cast<float>(i)));
      }
    }
    PlaySound(Sound::tile_timeskip_activate);
  } else {
    Toast(NoEffectKey(result_->TriggeredItem()), slot_);
    PunchPositionUnlessLowFeedback(slot_);
  }
  Refresh();
}

void ActivateTransformBoosterCommand::Execute() {
  MergeSceneController* controller = Controller();
  MergeSlotView* booster = ViewOf(slot_);
  // ViewOf gives null when there is no controller, so passing this check also proves the
  // controller pointer used in the lambda below.
  if (booster == nullptr || !result_) return;
  if (!result_->CanApplyTransformBooster()) {
    Toast(NoEffectKey(result_->TriggeredItem()), slot_);
    PunchPositionUnlessLowFeedback(slot_);
    return;
  }
  booster->TriggerVfx<ElectricityBoosterVfxTrigger>();
  // A view can be reached through both the transformed and the upgraded slots. The set lets it
  // become a lightning target only once.
  std::unordered_set<MergeSlotView*> changed;
  std::vector<platform::Ptr<platform::Transform>> targets;
  auto collect = [&](const std::vector<InventorySlotPtr>& slots) {
    for (const InventorySlotPtr& slot : slots) {
      MergeSlotView* view = controller->GetSlotViewForSlot(slot);
      if (view != nullptr && changed.insert(view).second) targets.emplace_back(&view->transform());
    }
  };
  collect(result_->TransformedInventorySlots());
  collect(result_->UpgradedInventorySlots());
  booster->TriggerVfx(std::make_unique<LightningStreaksVfxTrigger>(std::move(targets)));
  // Held as Ptr because the callback below can outlive this call; a view that has gone no longer
  // matches.
  std::vector<platform::Ptr<MergeSlotView>> changedViews(changed.begin(), changed.end());
  // The punch goes to all other views, but only the changed ones add lightning and update their
  // components, at the moment their punch starts.
  PunchOthersFrom(*booster, [changedViews](MergeSlotView& view) {
    for (const auto& each : changedViews) {
      if (each.get() != &view) continue;
      view.TriggerVfx<LightningVfxTrigger>();
      view.UpdateComponents();
    }
  });
  PlaySound(Sound::tile_upgradebooster_activate);
  // Applied last, after the affected slots have been read from the result and their effects
  // queued.
  result_->Apply();
}

// ---- generators ----

void ActivateGeneratorCommand::ShowFailureToast(const std::string& key) {
  // In low-feedback mode the toast is the whole answer; otherwise the slot also shakes and the
  // board refreshes.
  Toast(key, slot_);
  if (IsLowFeedbackMode()) return;
  PunchPositionUnlessLowFeedback(slot_);
  Refresh();
}

void ActivateGeneratorCommand::Execute() {
  if (!slot_ || slot_->IsEmpty() || !result_) return;
  MergeSceneController* controller = Controller();
  const MergeItemPtr generator = slot_->Item();
  const auto* config = dynamic_cast<const MergeItemConfig*>(generator->ItemConfig());
  if (result_->CanSpawn()) {
    const bool costsEnergy = config != nullptr && config->costEnergy;
    // Signal and energy count come before Apply, so listeners hear of the use before the new items
    // are on the board.
    if (SignalBusService* bus = SignalBusService::TryGet()) {
      bus->SignalBus().Fire(GeneratorUsedSignal{generator, costsEnergy});
    }
    if (costsEnergy) {
      if (TrackingMetaData* tracking = TrackingMetaData::Current()) ++tracking->EnergySpent;
    }
    result_->Apply();
    MergeSlotView* generatorView = ViewOf(slot_);
    if (generatorView != nullptr) generatorView->TriggerVfx<ItemPunchScaleVfxTrigger>();
    // The main slot comes first, then the bonus slots. Null entries are skipped in the loop.
    std::vector<InventorySlotPtr> spawned{result_->Slot()};
    spawned.insert(spawned.end(), result_->BonusSlots().begin(), result_->BonusSlots().end());
    for (const InventorySlotPtr& slot : spawned) {
      if (!slot) continue;
      // The view must be told before the Refresh after the loop, which is the refresh it should
      // animate.
      if (MergeSlotView* view = ViewOf(slot)) view->AnimateNextRefresh();
      if (AudioService* audio = AudioService::TryGet()) {
        audio->PlayItemSpawnSound(generatorView, slot->Item().get());
      }
      if (controller != nullptr) controller->MergeSceneHelper().DoSpawnAnimation(slot_, slot);
    }
    Refresh();
    return;
  }
  // The refusals are tested in a fixed order: time lock, cooldown, energy, full board. A generator
  // with 30 seconds of cooldown on a full board reports the cooldown, not the lack of space.
  MergeItemService* items = MergeItemService::TryGet();
  const int64_t cooldown = items != nullptr ? items->GetGeneratorCooldownTime(*generator).secondsLeft : 0;
  // A locked or unlocking generator gets no toast and no shake.
  if (MergeItemExtensions::IsTimeLocked(generator) || MergeItemExtensions::IsTimeLockUnlocking(generator))
    return;
  if (cooldown > 0) {
    ShowFailureToast("generator_on_cooldown");
    return;
  }
  const std::shared_ptr<MergeGrid> grid = controller != nullptr ? controller->Grid() : nullptr;
  if (!grid || grid->GetInventory().HasAvailableSlot()) {
    // A generator without a merge config counts as costing energy here, whereas the spawn branch
    // above treats it as free.
    const bool costs = config == nullptr || config->costEnergy;
    // The active grid's own energy manager decides; the global one is asked only without a grid.
    // If neither exists the balance counts as 0.
    const EnergyManager* energy =
        grid ? &grid->GetMergeEngine().GetEnergyManager() : Hook<IEnergyServiceHook>::Get().Manager();
    const int balance = energy != nullptr ? energy->currentEnergy() : 0;
    // With room on the board, an empty balance is the one cause that is shown, and only after the
    // energy tutorial is complete. Otherwise the tap ends silently.
    if (costs && balance < 1 && Hook<ITutorialHook>::Get().IsComplete(NO_ENERGY_POPUP_TUTORIAL_ID) &&
        controller != nullptr) {
      controller->ShowNoEnergyPopup();
    }
    return;
  }
  ShowFailureToast("toaster_board_is_full");
}

// ---- confirmation ----

void ShowBoosterConfirmationPopupCommand::Execute() {
  PopupsSceneController* popups = PopupsSceneController::Get();
  // Without a popup scene nobody can agree, so this counts as a refusal: the cancel action runs if
  // there is one, and the confirm action does not.
  if (popups == nullptr) {
    Log::Warning("The booster confirmation popup is not loaded: the booster is not used.");
    if (cancel_) cancel_();
    return;
  }
  const ILocalizationHook& texts = Hook<ILocalizationHook>::Get();
  GenericPopupConfig config;
  config.titleText = texts.Translate("confirm_booster_popup_title");
  config.contentText = texts.Translate("confirm_booster_popup_desc");
  GenericPopupConfig::ButtonConfig yes;
  yes.text = texts.Translate("button_label_yes");
  yes.type = PopupButton::Type::Positive;
  // Both actions are attached as post-close actions, so neither runs while this popup is still on
  // screen.
  yes.postCloseAction = confirm_;
  GenericPopupConfig::ButtonConfig no;
  no.text = texts.Translate("button_label_no");
  no.type = PopupButton::Type::Regular;
  no.postCloseAction = cancel_;
  AddConfirmationButtons(config, std::move(yes), std::move(no));
  popups->ShowSimplePopup(std::move(config));
}

}  // namespace hollin
