#pragma once
// A slot view as its components see it: the item it shows, the roots the components hang under, its
// collection of components and its queue of one-shot effects. The board's slot view provides only the
// two UI roots; the plain roots are null there.

namespace platform {
class Transform;
}
namespace platform::ui {
class RectTransform;
}

namespace hollin {

class MergeItem;
class SlotViewComponentsCollection;
class SlotViewVfxTriggersManager;

class ISlotView {
 public:
  virtual ~ISlotView() = default;
  // Null for an empty slot.
  virtual MergeItem* Item() const = 0;
  // Every component found under this root belongs to the slot.
  virtual platform::Transform& SlotViewRoot() const = 0;
  virtual platform::Transform* ItemComponentsRoot() const = 0;
  virtual platform::ui::RectTransform* ItemUiComponentsRoot() const = 0;
  virtual platform::Transform* SlotComponentsRoot() const = 0;
  virtual platform::ui::RectTransform* SlotUiComponentsRoot() const = 0;
  // Whether the next refresh fades components in and out.
  virtual bool AnimateComponentsTransitions() const = 0;
  virtual void SetAnimateComponentsTransitions(bool animate) = 0;
  virtual SlotViewComponentsCollection& ComponentsCollection() = 0;
  virtual hollin::SlotViewVfxTriggersManager& GetSlotViewVfxTriggersManager() = 0;
};

// The item's state as the modules read it; all false for an empty slot.
struct ModuleItemInfo {
  bool isItemSelected = false;
  bool isLocked = false;
  bool isBlocked = false;
  bool isInBubble = false;
};

}  // namespace hollin
