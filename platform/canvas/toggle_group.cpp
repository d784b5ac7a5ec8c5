/*
 * Holds a list of member toggles it does not own and switches them through their own setters. A
 * call here therefore comes back into the group by way of Toggle::Set, which asks AnyTogglesOn and
 * may call NotifyToggleOn. The list keeps the order of joining, which decides the toggle that
 * stays on when several are.
 */
#include "platform/canvas/toggle_group.h"

#include <algorithm>
#include <stdexcept>

#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"

namespace platform::ui {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
    throw std::invalid_argument("Toggle '" + (toggle ? toggle->gameObject().name() : std::string("null")) +
                                "' does not belong to toggle group '" + gameObject().name() + "'");
  }
  // A copy is walked because an onValueChanged handler can register or unregister toggles, which
  // would invalidate iterators into toggles_.
  auto members = toggles_;
  for (Toggle* other : members) {
    if (other == toggle) continue;
    if (sendCallback) {
      other->set_isOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : toggles_) {
    if (toggle->isOn()) on.push_back(toggle);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Without this, the last toggle to go off would find none on in Toggle::Set and switch itself
  // back on.
  allowSwitchOff = true;
  auto members = toggles_;
  for (Toggle* toggle : members) {
    if (sendCallback) {
      toggle->set_isOn(false);
    } else {
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->set_isOn(true);
    NotifyToggleOn(toggles_.front());
  }
  // With B and D on among A, B, C, D, B stays on. As B is still on while D goes off, the rule that
  // keeps the last toggle on does not apply to D.
  auto on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* first = on.front();
    for (Toggle* toggle : on) {
      if (toggle != first) toggle->set_isOn(false);
    }
  }
}

void ToggleGroup::OnEnable() {
  EnsureValidState();
}

void ToggleGroup::CopyStateFrom(const Component& original) {
  if (const auto* source = dynamic_cast<const ToggleGroup*>(&original))
    allowSwitchOff = source->allowSwitchOff;
}

}  // namespace platform::ui
