#pragma once
// One state of a site in the town: which toggles of its container are shown and hidden once the step
// is reached. Each mission config names at most one step; `config` is the site's container config,
// whose `steps` list the step (the first of them describes the site before any mission).
//
// A step and its container config must come the same way: both from the configs collection (as
// {"$asset"} references do) or both through the config service's copies. A mixed pair reads as a step
// of another container.

#include <string>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class StateToggleContainerConfig;

class TogglingStep : public platform::ScriptableObject {
 public:
  const std::string& Name() const { return stepName; }
  const StateToggleContainerConfig* Config() const { return config; }
  const std::vector<int>& InactiveToggleIds() const { return inactiveToggleIds; }
  const std::vector<int>& ActiveToggleIds() const { return activeToggleIds; }
  // In the container's local space.
  platform::Vector3 PinPositionOffset() const { return pinPositionOffset; }
  float FocusRadius() const { return focusRadius; }

  // Names the step and its asset alike.
  void SetName(std::string name);
  void SetConfig(StateToggleContainerConfig* value) { config = value; }

  std::string stepName;
  platform::Vector3 pinPositionOffset{0, 0, 0};
  float focusRadius = 5;
  std::vector<int> inactiveToggleIds;
  std::vector<int> activeToggleIds;
  StateToggleContainerConfig* config = nullptr;

  PLATFORM_RECORD(TogglingStep, stepName, pinPositionOffset, focusRadius, inactiveToggleIds, activeToggleIds,
                  config)
};

// A site's steps; the first one is its state before any mission.
class StateToggleContainerConfig : public platform::ScriptableObject {
 public:
  // The first step, or null when there is none.
  const TogglingStep* DefaultTogglingStep() const { return steps.empty() ? nullptr : steps.front(); }

  std::vector<TogglingStep*> steps;

  PLATFORM_RECORD(StateToggleContainerConfig, steps)
};

}  // namespace hollin
