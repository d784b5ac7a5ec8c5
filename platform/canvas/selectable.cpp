/*
 * Tracks a control's pointer and selection state as flags and turns them into a tint on the target
 * graphic. The event handlers record the flags, and the colour follows when UpdateAllStates walks
 * the registry of enabled controls, or at once in OnEnable. The state is worked out afresh for
 * each tint, so a change of interactability needs no notification. A copy remembers its original
 * until it is first enabled, when its references are remapped before it is tinted.
 */
#include "platform/canvas/selectable.h"
#include "platform/canvas/clone_references.h"

#include <algorithm>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

// The pointers are not owned: OnEnable adds a control and OnDisable has to remove it, or the list
// would keep a dangling entry.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> selectables;
  return selectables;
}

}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() {
  return Registry();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableFor(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
  // The order of the tests is the priority. A press shows only while the pointer is inside, so
  // sliding off a held control falls through to Selected or Normal.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  if (selected_) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when the control is not interactable, so one that becomes interactable while
  // held under the pointer shows as Pressed.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
}

void Selectable::OnSelect(BaseEventData&) {
  selected_ = true;
}

void Selectable::OnDeselect(BaseEventData&) {
  selected_ = false;
}

void Selectable::ApplyTint() const {
  Graphic* target = targetGraphic.get();
  if (!target || transition != Transition::ColorTint) return;
  Color tint = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  target->SetRendererColor(tint * colors.colorMultiplier);
}

void Selectable::UpdateAllStates() {
  // Walks the live list, so nothing reached from ApplyTint may enable or disable a selectable.
  for (Selectable* selectable : Registry()) selectable->ApplyTint();
}

void Selectable::RemapCopiedReferences(const Component& original) {
  targetGraphic = detail::CloneReference(targetGraphic, original, *this);
}

void Selectable::OnEnable() {
  if (Component* original = copiedFrom_.get()) {
    // Cleared first so that the remapping happens once, not at every later enable.
    copiedFrom_.reset();
    RemapCopiedReferences(*original);
  }
  Registry().push_back(this);
  ApplyTint();
}

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  // Forgotten here so that a control enabled again does not start out hovered, pressed or
  // selected.
  pointerInside_ = pointerDown_ = selected_ = false;
  if (Graphic* target = targetGraphic.get(); target && transition == Transition::ColorTint) {
    target->SetRendererColor(colors.normalColor * colors.colorMultiplier);
  }
}

void Selectable::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const Selectable*>(&original);
  if (!source) return;
  interactable_ = source->interactable_;
  targetGraphic = source->targetGraphic;
  copiedFrom_ = const_cast<Component*>(&original);
  transition = source->transition;
  colors = source->colors;
}

}  // namespace platform::ui
