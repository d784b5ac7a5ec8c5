#pragma once
// One slot of the board on screen: a clickable that owns the slot's item root (the moving part that
// carries the item's look), the two UI roots its view components hang under, its collection of view
// components and its queue of one-shot effects. MergeSlotInput on the same object forwards the pointer
// events, filtered, to the board screen.
//
// Made once from the template by the board-building command, bound to a slot at every rebuild and
// unbound (hidden) while the board on screen has fewer slots than there are views. The item root is
// displaced only during a drag, a spawn flight or an easing; each ends with the root at the slot's
// origin, except a slot emptied by a merge, whose root stays where the item was dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"
#include "merge_engine/board/inventory_slot.h"
#include "platform/async/task.h"
#include "platform/engine/event.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"
#include "ui/clickables/a_clickable.h"

namespace platform::ui {
class Graphic;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class MergeGrid;
class MergeSlotInput;
class SlotViewComponentsFactory;
class SlotViewComponentsManager;
class ViewSortingOrderOffset;

inline constexpr const char* ITEM_COMPONENTS_ROOT_NOT_IMPLEMENTED = "Item components root is not implemented";
inline constexpr const char* SLOT_COMPONENTS_ROOT_NOT_IMPLEMENTED = "Slot components root is not implemented";

class MergeSlotView final : public AClickable, public ISlotView {
 public:
  static constexpr float DEFAULT_EASE_DURATION = 0.2f;

  // Wired by the template.
  platform::Ptr<platform::Transform> itemRootTransform;
  platform::Ptr<platform::ui::RectTransform> itemUiComponentsRoot;
  platform::Ptr<platform::ui::RectTransform> slotUiComponentsRoot;
  int regularRootSortingDrawOffset = 1;
  int aboveOthersRootSortingDrawOffset = 2;
  platform::Ptr<ViewSortingOrderOffset> sortingOrderOffset;
  platform::Ptr<platform::ui::Graphic> inputTarget;
  float easeDuration = DEFAULT_EASE_DURATION;

  platform::Event<MergeSlotView&> OnClick;
  bool IsSlotActive = false;
  bool Interactable = true;

  // Once per view: takes the components manager and factory, makes its collection and its input.
  void Init(SlotViewComponentsManager* manager, SlotViewComponentsFactory* factory);
  void BindToSlot(InventorySlotPtr slot, std::shared_ptr<MergeGrid> grid);
  void Reset();
  const InventorySlotPtr& Slot() const { return slot_; }
  const std::shared_ptr<MergeGrid>& Grid() const { return mergeGrid_; }
  MergeSlotInput* Input() const { return input_.get(); }

  // Only while the slot is active; the transition flag is one-shot.
  void UpdateComponents();
  void AnimateNextRefresh() { animateComponentsTransitions_ = true; }
  void DoNotAnimateNextRefresh() { animateComponentsTransitions_ = false; }

  // Stops a running item-root move without finishing it.
  void ForcePosition(platform::Vector3 worldPosition);
  void ResetItemRoot();
  // Finishes a running move at once (its completion runs), then eases the root to the slot's origin on
  // scaled time; onComplete only when the easing completes (a kill resets without calling back).
  void DoItemEasing(std::function<void()> onComplete, std::optional<float> duration = std::nullopt,
                    platform::tween::Ease ease = platform::tween::Ease::OutBack);
  void DoItemEasing(platform::Vector3 worldPosition, std::function<void()> onComplete,
                    std::optional<float> duration = std::nullopt,
                    platform::tween::Ease ease = platform::tween::Ease::OutBack);
  // The item root's current world position.
  platform::Vector3 GetTargetPosition() const;
  // The slot's centre (the view's own position).
  platform::Vector3 Position() const;
  platform::Transform* ItemRoot() const { return itemRootTransform.get(); }
  bool IsItemMoving() const { return itemTween_.IsActive(); }

  void DrawAboveOthers(bool above);
  bool IsDrawnAboveOthers() const { return drawnAboveOthers_; }
  void TriggerVfx(std::unique_ptr<ISlotViewVfxTrigger> trigger);
  template <class T>
  void TriggerVfx() {
    TriggerVfx(std::make_unique<T>());
  }

  // Exactly a blocked background and the inactive picture, without animation; kept until the next
  // binding, as UpdateComponents leaves an inactive slot alone.
  void SetInactiveSlot();
  void ResetDefaultStateComponents();
  void SetInteractable(bool interactable);
  void OnClicked();
  void AddGameObjectLinker(const std::string& id);

  // AClickable: the tutorial's locks switch Interactable.
  void AddOnClick(ClickHandler handler) override { onClickHandlers_ += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { onClickHandlers_ -= handler; }
  void Enable() override { Interactable = true; }
  void Disable() override { Interactable = false; }
  // The sprite of the slot's item component, or none.
  const std::string& Sprite() const override;

  // ISlotView
  MergeItem* Item() const override;
  platform::Transform& SlotViewRoot() const override;
  platform::Transform* ItemComponentsRoot() const override;
  platform::ui::RectTransform* ItemUiComponentsRoot() const override;
  platform::Transform* SlotComponentsRoot() const override;
  platform::ui::RectTransform* SlotUiComponentsRoot() const override;
  bool AnimateComponentsTransitions() const override { return animateComponentsTransitions_; }
  void SetAnimateComponentsTransitions(bool animate) override { animateComponentsTransitions_ = animate; }
  SlotViewComponentsCollection& ComponentsCollection() override { return *componentsCollection_; }
  hollin::SlotViewVfxTriggersManager& GetSlotViewVfxTriggersManager() override { return vfxTriggers_; }
  SlotViewComponentsManager* ComponentsManager() const { return manager_; }

 protected:
  void OnDestroy() override;

 private:
  void StopItemTween();
  // A bound background jumps to its target look one frame after the binding.
  platform::async::Task<> ForceBackgroundTargetNextFrame();
  // The collection's component of type T, else a new one; null without a template for T.
  template <class T>
  T* GetOrCreateComponent();

  bool animateComponentsTransitions_ = false;
  bool drawnAboveOthers_ = false;
  std::unique_ptr<SlotViewComponentsCollection> componentsCollection_;
  hollin::SlotViewVfxTriggersManager vfxTriggers_;
  platform::Ptr<MergeSlotInput> input_;
  InventorySlotPtr slot_;
  std::shared_ptr<MergeGrid> mergeGrid_;
  SlotViewComponentsManager* manager_ = nullptr;
  SlotViewComponentsFactory* factory_ = nullptr;
  platform::tween::Tween itemTween_;
  std::function<void()> itemTweenComplete_;
  platform::Event<IClickable&> onClickHandlers_;
};

}  // namespace hollin
