#pragma once
// The root of a site in the town. At creation it maps every StateToggle below it (inactive ones too)
// that names it as its container, by id; the steps of its config then show and hide them. Nothing of
// it is saved: at load the state is rebuilt from the completed missions' steps.
//
// Two toggles with one id are a content error: the first keeps the id and the error is logged with the
// container's name and the id.

#include <unordered_map>
#include <utility>
#include <vector>

#include "missions/model/i_mission_config.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class StateToggle;
class StateToggleContainerConfig;
class TogglingStep;

// Toggle id to wanted state; later assignments overwrite earlier ones.
using ToggleStepValues = std::unordered_map<int, bool>;

class StateToggleContainer : public platform::SceneComponent {
 public:
  const StateToggleContainerConfig* Config() const { return config; }

  void Awake() override;
  // Maps the toggles below (done at creation; a builder that adds toggles later calls it again).
  void RegisterToggles();

  // The world position of a point in the container's local space.
  platform::Vector3 GetPinLocation(platform::Vector3 localOffset) const;

  // Adds the step's values; a step of another container logs a warning, adds nothing and gives false.
  bool GetStepValues(const TogglingStep& step, ToggleStepValues& values) const;
  // force: every toggle not mapped to true is hidden; otherwise only the mapped ones change.
  void SetToggleStates(const ToggleStepValues& values, bool force, bool animate);
  // A step of another container changes nothing, forced or not.
  void ApplyStep(const TogglingStep& step, bool force, bool animate);
  // The default step, then the steps of the completed configs (in the given order) that belong to this
  // container, applied without animation; every toggle they do not show is hidden.
  void RestoreSteps(const std::vector<const IMissionConfig*>& completedConfigs);

  // The mapped toggles in registration order.
  const std::vector<std::pair<int, platform::Ptr<StateToggle>>>& StateToggles() const { return stateToggles; }

  const StateToggleContainerConfig* config = nullptr;

 private:
  std::vector<std::pair<int, platform::Ptr<StateToggle>>> stateToggles;
};

}  // namespace hollin
