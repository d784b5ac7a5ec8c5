#pragma once
// An on/off control. A click flips it; in a group, switching one on switches the others off first
// (each reporting false), and a group that forbids switching off keeps its last toggle on.
// onValueChanged is raised only when the value really changes.

#include "platform/canvas/selectable.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void set_isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Event<bool> onValueChanged;

  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group and joins the new one; joining while on switches the group's others off.
  void set_group(ToggleGroup* group);
  // The mark: fully shown while on, hidden while off.
  Ptr<Graphic> graphic;

  void OnPointerClick(PointerEventData& eventData) override;
  void CopyStateFrom(const Component& original) override;

 protected:
  void RemapCopiedReferences(const Component& original) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool send);
  void PlayEffect();

  bool isOn_ = false;
  Ptr<ToggleGroup> group_;
};

}  // namespace platform::ui
