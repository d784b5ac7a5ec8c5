/*
 * Tells the target registry, by signals on the bus, when a slot can receive flights, and answers
 * each hit with a wobble, an optional toast and an optional sound. Setup has to come before
 * OnSpawn, because Announce ignores a component without a slot view. The toast switch is cleared
 * on despawn and the sound by the next Setup, so a pooled component does not carry them to another
 * item.
 */
#include "economy/doobering/doobering_target_component.h"

#include "economy/doobering/doobering_operation.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "messaging/i_screen_notifications_hook.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/text/format.h"
#include "platform/engine/time.h"
#include "ui/audio/audio_service.h"

namespace hollin {

void DooberingTargetComponent::Setup(std::string groupId, std::string targetUid, ISlotView& slotView) {
  slotView_ = &slotView;
  groupId_ = std::move(groupId);
  targetUid_ = std::move(targetUid);
  soundOnEntityHit = Sound::none;
}

void DooberingTargetComponent::SetDooberHitSound(Sound sound, float delayBetweenSoundTriggers) {
  soundOnEntityHit = sound;
  minIntervalBetweenSfxTriggering = delayBetweenSoundTriggers;
}

void DooberingTargetComponent::OnSpawn() {
  Announce(true);
}

void DooberingTargetComponent::OnDespawn() {
  Announce(false);
  showEndDooberingAmountToaster = false;
  // Uids count from 1, so 0 matches no flight.
  toastedOperationUid_ = 0;
}

void DooberingTargetComponent::OnDestroy() {
  // A pool that goes with its board destroys its components without despawning them.
  Announce(false);
}

void DooberingTargetComponent::Announce(bool enabled) {
  // Only a set-up component is a target. The bus is looked up each time: pooled components outlive a
  // reload's bus.
  SignalBusService* bus = SignalBusService::TryGet();
  // A withdrawal is sent only after an announcement, so a despawn followed by destruction fires
  // one signal.
  if (bus == nullptr || slotView_ == nullptr || (!enabled && !announced_)) return;
  announced_ = enabled;
  bus->SignalBus().Fire(DooberTargetStateChangedSignal{enabled, this});
}

void DooberingTargetComponent::OnEntityHit(const DooberingOperation& operation) {
  // Completion compares the rounded value: 10 split into three entities stands at about 6.67 after
  // two hits, which rounds to 7, and reaches 10 with the third. The uid check stops the completion
  // hit from showing the toast again.
  if (showEndDooberingAmountToaster && operation.IsCompleted() && operation.Uid != toastedOperationUid_) {
    toastedOperationUid_ = operation.Uid;
    IScreenNotificationsHook& notifications = Hook<IScreenNotificationsHook>::Get();
    NotificationConfig toast;
    toast.message = platform::Format(END_TOAST_FORMAT, operation.TotalValue);
    toast.displayOverUIElement = &transform();
    toast.overrideFontSize = END_TOAST_FONT_SIZE;
    toast.showBackGround = false;
    toast.textColor = notifications.DefaultBoardNotificationLabelColor();
    toast.fontMaterialOverride = notifications.DefaultBoardNotificationMaterial();
    notifications.DisplayNotification(toast);
  }
  if (slotView_ != nullptr) {
    slotView_->GetSlotViewVfxTriggersManager().Add<ItemWobbleVfxTrigger>();
    // Other kinds of slot view get the wobble only.
    if (auto* view = dynamic_cast<MergeSlotView*>(slotView_)) view->UpdateComponents();
  }
  if (soundOnEntityHit == Sound::none) return;
  const float now = platform::Time::time;
  // With an interval of 0.2, hits at 1.0, 1.1 and 1.25 sound at 1.0 and 1.25. The negative start
  // value lets the first hit through at any time.
  if (lastSfxTriggerTime_ >= 0 && now - lastSfxTriggerTime_ < minIntervalBetweenSfxTriggering) return;
  lastSfxTriggerTime_ = now;
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(soundOnEntityHit);
}

// Copies the settings only; the ids, the slot view and the announced state belong to each instance
// and come from Setup and OnSpawn.
void DooberingTargetComponent::CopyStateFrom(const platform::Component& original) {
  ASlotUiViewComponent::CopyStateFrom(original);
  const auto* source = dynamic_cast<const DooberingTargetComponent*>(&original);
  if (source == nullptr) return;
  soundOnEntityHit = source->soundOnEntityHit;
  minIntervalBetweenSfxTriggering = source->minIntervalBetweenSfxTriggering;
  showEndDooberingAmountToaster = source->showEndDooberingAmountToaster;
}

namespace {

// An empty rectangle over the whole item: where flights land and the toast stands.
platform::GameObject& BuildSlotDooberingTarget(platform::Transform* parent) {
  platform::GameObject& root = platform::ui::CreateUiObject(DooberingTargetComponent::TEMPLATE, parent);
  platform::ui::RectTransform& rect = platform::ui::RectOf(root);
  // Anchors in the parent's opposite corners with no size delta make the rectangle follow the
  // parent's size.
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_sizeDelta({0, 0});
  root.AddComponent<DooberingTargetComponent>();
  return root;
}

PLATFORM_PREFAB(DooberingTargetComponent::TEMPLATE, &BuildSlotDooberingTarget);

}  // namespace

}  // namespace hollin
