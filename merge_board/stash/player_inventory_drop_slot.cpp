/*
 * Shows the stash's fill, reports taps and tells a drag whether it ended over the control. Pointer
 * events land on the child area, whose click is passed on as the control's own click; board
 * signals choose the icon and refresh the label. Awake wires the area and the bus and OnDestroy
 * undoes both, so the child references have to be set before the control wakes.
 * BuildPlayerInventoryDropSlot ensures this by assembling everything under an inactive root and
 * activating it last.
 */
#include "merge_board/stash/player_inventory_drop_slot.h"

#include "frame/configs/config_service.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/configs/player_inventory_drop_slot_config.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"

namespace hollin {

// ---- the hit area ----

void PlayerInventoryDropSlotDroppableArea::Awake() {
  ClickableButton::Awake();
  KeepButtonNonInteractable();
}

void PlayerInventoryDropSlotDroppableArea::Enable() {
  ClickableButton::Enable();
  KeepButtonNonInteractable();
}

void PlayerInventoryDropSlotDroppableArea::Disable() {
  ClickableButton::Disable();
  KeepButtonNonInteractable();
}

void PlayerInventoryDropSlotDroppableArea::KeepButtonNonInteractable() {
  // Runs after the base call in Awake, Enable and Disable, so whatever the base does to the
  // button, it ends non-interactable. Clicks still arrive, through OnPointerClick.
  if (platform::ui::Button* button = Button()) button->set_interactable(false);
}

void PlayerInventoryDropSlotDroppableArea::OnPointerEnter(platform::ui::PointerEventData& /*eventData*/) {
  isMouseOver_ = true;
}

void PlayerInventoryDropSlotDroppableArea::OnPointerExit(platform::ui::PointerEventData& /*eventData*/) {
  isMouseOver_ = false;
}

void PlayerInventoryDropSlotDroppableArea::OnPointerClick(platform::ui::PointerEventData& /*eventData*/) {
  // A tap ends the hover as well: IsDroppedOver then reads false until the pointer enters again.
  isMouseOver_ = false;
  onClick.Invoke();
}

// ---- the control ----

void PlayerInventoryDropSlot::Awake() {
  ClickableButton::Awake();
  // Wired before the service check, so taps work even when there is nothing to subscribe to.
  if (PlayerInventoryDropSlotDroppableArea* area = droppableArea.get()) {
    area->onClick += platform::Delegate<void()>::From(this, &PlayerInventoryDropSlot::HandleClick);
  }
  SignalBusService* bus = SignalBusService::TryGet();
  if (bus == nullptr || InventoryService::TryGet() == nullptr) return;
  signalBus_ = &bus->SignalBus();
  signalBus_->Subscribe(this, &PlayerInventoryDropSlot::OnMergeGridOpened, InvokeTime::Immediate);
  signalBus_->Subscribe(this, &PlayerInventoryDropSlot::OnMergeGridUpdated, InvokeTime::Immediate);
  // A HUD made after the board opened reads the stash at once instead of at its next change.
  UpdateButtonLabel();
}

void PlayerInventoryDropSlot::OnDestroy() {
  if (PlayerInventoryDropSlotDroppableArea* area = droppableArea.get()) {
    area->onClick -= platform::Delegate<void()>::From(this, &PlayerInventoryDropSlot::HandleClick);
  }
  // After the services stopped (or were made again) there is nothing of ours to leave.
  SignalBusService* bus = SignalBusService::TryGet();
  // The stored address is compared before it is used, because the bus it points to may be gone.
  if (signalBus_ != nullptr && bus != nullptr && &bus->SignalBus() == signalBus_) {
    signalBus_->Unsubscribe(this, &PlayerInventoryDropSlot::OnMergeGridOpened, InvokeTime::Immediate);
    signalBus_->Unsubscribe(this, &PlayerInventoryDropSlot::OnMergeGridUpdated, InvokeTime::Immediate);
  }
  signalBus_ = nullptr;
  ClickableButton::OnDestroy();
}

void PlayerInventoryDropSlot::HandleClick() {
  InvokeClick();
}

bool PlayerInventoryDropSlot::IsDroppedOver() const {
  const PlayerInventoryDropSlotDroppableArea* area = droppableArea.get();
  return area != nullptr && area->IsMouseOver();
}

void PlayerInventoryDropSlot::InvokeDragActionComplete() {
  if (PlayerInventoryDropSlotDroppableArea* area = droppableArea.get()) area->OnDragActionComplete.Invoke();
}

void PlayerInventoryDropSlot::SetMode(bool mainBoardShown) {
  if (platform::ui::Image* image = icon.get()) {
    // The icon shows where a tap leads, not which board is open.
    image->set_sprite(mainBoardShown ? switchToExtraInventoryIcon : switchToMainBoardIcon);
  }
  if (platform::GameObject* container = labelContainer.get()) container->SetActive(mainBoardShown);
}

void PlayerInventoryDropSlot::UpdateButtonLabel() {
  InventoryService* inventory = InventoryService::TryGet();
  if (inventory == nullptr) return;
  SetLabelText(StashFillLabel(*inventory));
}

void PlayerInventoryDropSlot::SetVisibility(bool visible) {
  // Hiding does not unsubscribe; only OnDestroy does, so the label keeps following the stash.
  gameObject().SetActive(visible);
}

void PlayerInventoryDropSlot::SetLabelText(std::string text) {
  if (platform::ui::Text* field = label.get()) field->set_text(std::move(text));
}

void PlayerInventoryDropSlot::OnMergeGridOpened(const MergeGridOpenedSignal& signal) {
  // A signal without a grid counts as not the main board, which hides the label.
  SetMode(signal.Grid != nullptr && signal.Grid->Name() == InventoryService::MAIN_GRID_NAME);
  InventoryService* inventory = InventoryService::TryGet();
  if (inventory != nullptr && inventory->IsMainGridActive()) UpdateButtonLabel();
}

void PlayerInventoryDropSlot::OnMergeGridUpdated(const MergeGridUpdatedCumulativeSignal& signal) {
  // Other grids' updates are ignored here. The stash is followed even while the label is hidden,
  // so the text is right when it shows again.
  if (signal.Grid != nullptr && signal.Grid->Name() == InventoryService::EXTRA_INVENTORY_GRID_NAME) {
    UpdateButtonLabel();
  }
}

std::string StashFillLabel(InventoryService& inventoryService) {
  const std::shared_ptr<MergeGrid> stash = inventoryService.GetExtraInventoryMergeGrid();
  // Without a stash both counts stay 0 and the label reads "0/0".
  int used = 0;
  int capacity = 0;
  if (stash != nullptr) {
    for (const InventorySlotPtr& slot : stash->GetInventory().Slots()) {
      // Six slots, one inactive, two empty, two with unlocked items and one with a locked item,
      // give capacity 4 and used 2: "2/4".
      if (!slot->isActive) continue;
      if (slot->IsEmpty()) {
        ++capacity;
      } else if (!MergeItemExtensions::IsLocked(slot->Item())) {
        ++capacity;
        ++used;
      }
    }
  }
  return platform::Format("{0}/{1}", used, capacity);
}

// ---- the HUD's control ----

namespace {

constexpr float SLOT_SIZE = 160;
constexpr float LABEL_HEIGHT = 44;
constexpr float LABEL_FONT_SIZE = 32;

}  // namespace

PlayerInventoryDropSlot& BuildPlayerInventoryDropSlot(platform::Transform& parent,
                                                      const PlayerInventoryDropSlotConfig* config) {
  namespace ui = platform::ui;
  // A caller's config wins; if there is none and no config service runs, it stays null and is
  // skipped below.
  if (config == nullptr) {
    if (ConfigService* configs = ConfigService::TryGet())
      config = &configs->Load<PlayerInventoryDropSlotConfig>();
  }
  // Children first: the control wires the area's click when it wakes.
  platform::GameObject& root =
      SceneWidgets::Centred(parent, "PlayerInventoryDropSlot", {SLOT_SIZE, SLOT_SIZE});
  // Keeps the control asleep until its fields are filled. Waking earlier, Awake would find no
  // droppableArea and the tap would never be wired.
  root.SetActive(false);

  platform::GameObject& iconObject = SceneWidgets::UiStretched(root.transform(), "Icon");
  auto& iconImage = iconObject.AddComponent<ui::Image>();
  // Neither the icon nor the label takes the pointer, so it reaches the hit area.
  iconImage.raycastTarget = false;
  iconImage.set_preserveAspect(true);

  // The centre lies at -80 + 22 = -58, which puts the label's lower edge on the slot's lower edge
  // at -80.
  platform::GameObject& labelObject = SceneWidgets::Centred(
      root.transform(), "LabelContainer", {SLOT_SIZE, LABEL_HEIGHT}, {0, -SLOT_SIZE / 2 + LABEL_HEIGHT / 2});
  ui::Text& labelText = SceneWidgets::CentredLabel(labelObject.transform(), "Label", LABEL_FONT_SIZE);
  labelText.raycastTarget = false;

  platform::GameObject& anchor =
      SceneWidgets::Centred(root.transform(), "NotificationAnchor", {0, 0}, {0, SLOT_SIZE / 2});

  // The hit area: an invisible picture that takes the pointer, over the icon and the label.
  platform::GameObject& areaObject = SceneWidgets::UiStretched(root.transform(), "DroppableArea");
  areaObject.AddComponent<ui::Image>().set_color({1, 1, 1, 0});
  areaObject.AddComponent<ui::Button>();
  auto& area = areaObject.AddComponent<PlayerInventoryDropSlotDroppableArea>();

  root.AddComponent<ui::Button>();
  auto& slot = root.AddComponent<PlayerInventoryDropSlot>();
  slot.notificationAnchor = &ui::RectOf(anchor);
  slot.icon = &iconImage;
  slot.labelContainer = &labelObject;
  slot.label = &labelText;
  slot.droppableArea = &area;
  if (config != nullptr) {
    slot.switchToExtraInventoryIcon = config->switchToExtraInventoryIcon;
    slot.switchToMainBoardIcon = config->switchToMainBoardIcon;
    // Both animations punch the icon alone, so the label and the hit area keep their size.
    AddScalePunch(slot.onItemStored, iconObject.transform(), config->itemStoredAnimation);
    AddScalePunch(slot.onItemStoreFailed, iconObject.transform(), config->itemStoreFailedAnimation);
  }
  // Main-board look until the first MergeGridOpenedSignal. It needs the icon names, so it follows
  // the config.
  slot.SetMode(true);
  // Wakes the control; with the services running it subscribes and reads the fill here.
  root.SetActive(true);
  return slot;
}

}  // namespace hollin
