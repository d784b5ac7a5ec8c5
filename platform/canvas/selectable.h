#pragma once
// Base of the controls: interactability and the colour tint of the target graphic per state. A control
// is interactable when its own flag is on and every canvas group above it allows interaction; it still
// receives pointer events when it is not (so drags reach a scroll view behind a disabled button), but
// does not act on them.

#include <vector>

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
};

class Selectable : public SceneComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  // Tinted by state (applied in the canvas stage, at once: no fades).
  Ptr<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  // Every enabled selectable, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectables();
  // Applies every enabled selectable's state tint (the canvas stage).
  static void UpdateAllStates();

  // Settings and references (those into the copied hierarchy follow the copy); not listeners.
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Run once when a copy is first enabled (its hierarchy is complete by then), with the component it
  // was copied from: references into the copied hierarchy move to the copy's own objects.
  virtual void RemapCopiedReferences(const Component& original);
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return selected_; }

 private:
  void ApplyTint() const;

  Ptr<Component> copiedFrom_;
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

}  // namespace platform::ui
