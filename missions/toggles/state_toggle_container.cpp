/*
 * Maps toggles by id and drives them from steps. RegisterToggles builds the list that the rest
 * works on, so it has to run before a step is applied. ApplyStep and RestoreSteps both gather the
 * wanted states through GetStepValues into one map, then hand it to SetToggleStates, where the
 * toggles are changed.
 */
#include "missions/toggles/state_toggle_container.h"

#include <algorithm>

#include "frame/log/log.h"
#include "missions/toggles/state_toggle.h"
#include "missions/toggles/toggling_step.h"
#include "platform/engine/game_object.h"

namespace hollin {

void StateToggleContainer::Awake() {
  RegisterToggles();
}

void StateToggleContainer::RegisterToggles() {
  if (config == nullptr) return;
  stateToggles.clear();
  for (StateToggle* toggle : gameObject().GetComponentsInChildren<StateToggle>(true)) {
    // The search also returns toggles that name another container, such as one nested below this
    // one; those are left out.
    if (toggle->Container() != this) continue;
    const bool taken = std::any_of(stateToggles.begin(), stateToggles.end(),
                                   [&](const auto& entry) { return entry.first == toggle->Id(); });
    if (taken) {
      Log::Error("State toggle container {0} has two toggles with id {1}; the first one keeps it",
                 gameObject().name(), toggle->Id());
      continue;
    }
    stateToggles.emplace_back(toggle->Id(), toggle);
  }
}

platform::Vector3 StateToggleContainer::GetPinLocation(platform::Vector3 localOffset) const {
  return transform().TransformPoint(localOffset);
}

bool StateToggleContainer::GetStepValues(const TogglingStep& step, ToggleStepValues& values) const {
  if (step.Config() != config) {
    const int stepConfigId = step.Config() ? step.Config()->GetInstanceID() : 0;
    const int containerConfigId = config ? config->GetInstanceID() : 0;
    Log::Warning("This step doesn't apply to this container! {0}", stepConfigId != containerConfigId);
    return false;
  }
  // Inactive ids are written first, so an id that stands in both lists of a step ends up shown.
  for (int id : step.InactiveToggleIds()) values[id] = false;
  for (int id : step.ActiveToggleIds()) values[id] = true;
  return true;
}

void StateToggleContainer::SetToggleStates(const ToggleStepValues& values, bool force, bool animate) {
  for (auto& [id, handle] : stateToggles) {
    StateToggle* toggle = handle.get();
    // A toggle destroyed since registration leaves an empty handle in the list.
    if (toggle == nullptr) continue;
    auto found = values.find(id);
    // Set runs even for a toggle already in the wanted state, so with animate one that stays shown
    // raises its update event.
    if (force) {
      toggle->Set(found != values.end() && found->second, animate);
    } else if (found != values.end()) {
      toggle->Set(found->second, animate);
    }
  }
}

void StateToggleContainer::ApplyStep(const TogglingStep& step, bool force, bool animate) {
  ToggleStepValues values;
  // A forced apply of nothing would hide the whole site.
  if (GetStepValues(step, values)) SetToggleStates(values, force, animate);
}

void StateToggleContainer::RestoreSteps(const std::vector<const IMissionConfig*>& completedConfigs) {
  if (config == nullptr) return;
  std::vector<const TogglingStep*> steps;
  if (const TogglingStep* first = config->DefaultTogglingStep()) steps.push_back(first);
  for (const IMissionConfig* completed : completedConfigs) {
    if (completed == nullptr) continue;
    for (const TogglingStep* step : completed->TogglingSteps()) {
      if (step != nullptr && step->Config() == config) steps.push_back(step);
    }
  }
  // All steps write into one map in order, so the last step that names an id decides: if the
  // default step hides 3 and a completed one shows it, 3 is shown. The toggles are set once from
  // the merged result and never pass through the states in between.
  ToggleStepValues values;
  for (const TogglingStep* step : steps) GetStepValues(*step, values);
  SetToggleStates(values, true, false);
}

}  // namespace hollin
