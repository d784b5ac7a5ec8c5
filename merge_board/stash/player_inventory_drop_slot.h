#pragma once
// The stash drop slot of the HUD: a dragged item dropped on it moves to the other inventory (main board
// and stash both ways), a tap switches the board between the main board and the stash, and while the
// main board is shown it reads how full the stash is ("used/capacity").
//
// The control subscribes when it wakes (Immediate) to the board openings and to the stash's cumulative
// updates, and unsubscribes when destroyed; without the inventory service or the signal bus it subscribes
// to nothing. Its hit area is a child PlayerInventoryDropSlotDroppableArea that handles the pointer
// itself: the area's engine button is never interactable, so it draws no button states.

#include <memory>
#include <string>

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "ui/clickables/clickable_button.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class InventoryService;
class SignalBus;
class PlayerInventoryDropSlotConfig;
struct MergeGridOpenedSignal;
struct MergeGridUpdatedCumulativeSignal;

class PlayerInventoryDropSlotDroppableArea final : public ClickableButton,
                                                   public platform::ui::IPointerEnterHandler,
                                                   public platform::ui::IPointerExitHandler,
                                                   public platform::ui::IPointerClickHandler {
 public:
  platform::Event<> onClick;

  // Over the area and enabled: a tutorial that disables the area hides the finger from the drop.
  bool IsMouseOver() const { return isMouseOver_ && IsEnabled(); }
  void Enable() override;
  void Disable() override;

  void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
  void OnPointerExit(platform::ui::PointerEventData& eventData) override;
  void OnPointerClick(platform::ui::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  void KeepButtonNonInteractable();

  bool isMouseOver_ = false;
};

class PlayerInventoryDropSlot final : public ClickableButton {
 public:
  platform::Ptr<platform::ui::RectTransform> notificationAnchor;
  platform::Ptr<platform::ui::Image> icon;
  platform::Ptr<platform::GameObject> labelContainer;
  platform::Ptr<platform::ui::Text> label;
  platform::Ptr<PlayerInventoryDropSlotDroppableArea> droppableArea;
  std::string switchToExtraInventoryIcon;
  std::string switchToMainBoardIcon;
  platform::Event<> onItemStored;
  platform::Event<> onItemStoreFailed;

  bool IsDroppedOver() const;
  void InvokeDragActionComplete();
  void DropAnimation() { onItemStored.Invoke(); }
  void StoreFailedAnimation() { onItemStoreFailed.Invoke(); }
  void SetMode(bool mainBoardShown);
  void UpdateButtonLabel();
  void SetVisibility(bool visible);
  void SetLabelText(std::string text);
  platform::ui::RectTransform* NotificationAnchor() const { return notificationAnchor.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleClick();
  void OnMergeGridOpened(const MergeGridOpenedSignal& signal);
  void OnMergeGridUpdated(const MergeGridUpdatedCumulativeSignal& signal);

  // Set only while subscribed.
  SignalBus* signalBus_ = nullptr;
};

// "used/capacity" over the stash's slots: inactive slots are skipped, an empty slot adds to the
// capacity, an unlocked item to both, a locked item to neither.
std::string StashFillLabel(InventoryService& inventoryService);

// The control as the HUD places it: a child of `parent` named "PlayerInventoryDropSlot" with its icon,
// fill label, hit area and toast anchor, its icons and event animations from `config` (the content's
// when null and the config service runs).
PlayerInventoryDropSlot& BuildPlayerInventoryDropSlot(platform::Transform& parent,
                                                      const PlayerInventoryDropSlotConfig* config = nullptr);

}  // namespace hollin
