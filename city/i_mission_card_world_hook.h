#pragma once
// What a mission card's button asks of the town: the camera's look-at point and focus range, the pin
// location of a mission's world step, the camera move to it and the mission pins. Installed with
// Hook<IMissionCardWorldHook>::Set by the town's world scene once it exists; until then there is no
// camera, no step container and no pin, so a tap on a card opens its mission without moving anything.

#include <optional>

#include "platform/async/task.h"
#include "platform/engine/math/vector3.h"

namespace hollin {

class TogglingStep;

class IMissionCardWorldHook {
 public:
  virtual ~IMissionCardWorldHook() = default;

  virtual std::optional<platform::Vector3> CameraLookAtPosition() const { return std::nullopt; }
  virtual bool IsWithinFocusRange(const platform::Vector3& /*lookAt*/,
                                  const platform::Vector3& /*position*/) const {
    return false;
  }
  // The pin location of the state-toggle container that plays the step; none without such a container.
  virtual std::optional<platform::Vector3> StepPinLocation(const TogglingStep& /*step*/) const {
    return std::nullopt;
  }
  virtual bool IsScrollingToMission() const { return false; }
  // Switches the player's panning and zooming of the town on and off.
  virtual void SetCameraInputAllowed(bool /*allowed*/) {}
  // Moves the camera to the target; for an area-unlock mission it looks down first. The pin container
  // stays not interactable while it moves.
  virtual platform::async::Task<> ScrollToMission(platform::Vector3 /*target*/,
                                                  bool /*isAreaUnlockMission*/) {
    co_return;
  }
  // Mission pins are registered under MissionPinKey::For of the mission id (missions/pins/).
  virtual bool HasMissionPin(int /*pinKey*/) const { return false; }
  virtual void PunchMissionPin(int /*pinKey*/) {}
};

}  // namespace hollin
