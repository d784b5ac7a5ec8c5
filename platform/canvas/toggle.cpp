/*
 * Keeps the on/off state, the mark's alpha and the group membership in step. A click and both
 * public setters end in Set, where the group may switch the others off or turn the change back
 * before the event goes out. Membership follows activity: OnEnable and set_group register an
 * active toggle, and OnDisable unregisters it.
 */
#include "platform/canvas/toggle.h"
#include "platform/canvas/clone_references.h"

#include "platform/canvas/graphic.h"
#include "platform/canvas/toggle_group.h"

namespace platform::ui {

void Toggle::Set(bool value, bool send) {
  if (value == isOn_) return;
  const bool before = isOn_;
  isOn_ = value;
  ToggleGroup* own = group_.get();
  if (own && own->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ already holds the new value, so AnyTogglesOn counts it. Switching off the last lit
    // toggle of a group without allowSwitchOff finds none on: isOn_ goes back to true, equals
    // before, and no event is raised.
    if (isOn_ || (!own->AnyTogglesOn() && !own->allowSwitchOff)) {
      isOn_ = true;
      own->NotifyToggleOn(this, send);
    }
  }
  PlayEffect();
  if (send && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect() {
  if (Graphic* mark = graphic.get()) mark->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::RemapCopiedReferences(const Component& original) {
  Selectable::RemapCopiedReferences(original);
  group_ = detail::CloneReference(group_, original, *this);
  graphic = detail::CloneReference(graphic, original, *this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* own = group_.get()) {
    // Registration comes first because NotifyToggleOn throws for a toggle that is not a member.
    own->RegisterToggle(this);
    if (isOn_ && own->isActiveAndEnabled()) own->NotifyToggleOn(this);
  }
  PlayEffect();
}

void Toggle::OnDisable() {
  if (ToggleGroup* own = group_.get()) own->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::CopyStateFrom(const Component& original) {
  Selectable::CopyStateFrom(original);
  const auto* source = dynamic_cast<const Toggle*>(&original);
  if (!source) return;
  // Written directly, not through Set, so copying raises no event and leaves the group alone.
  isOn_ = source->isOn_;
  group_ = source->group_;
  graphic = source->graphic;
}

}  // namespace platform::ui
