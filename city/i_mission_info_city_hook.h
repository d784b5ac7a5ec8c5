#pragma once
// What the mission info screen asks of the town: which screens are the city and area popups (the
// screen opened over one offers a back button), stopping the world camera while the screen shows,
// and the camera angle and area locator it resets when it hides. Installed with
// Hook<IMissionInfoCityHook>::Set by the city once it exists; until then no popup is the city's and
// nothing moves.

namespace hollin {

class ISceneController;

class IMissionInfoCityHook {
 public:
  virtual ~IMissionInfoCityHook() = default;
  virtual bool IsCityOrAreaPopup(const ISceneController& /*controller*/) const { return false; }
  virtual void StopWorldCameraMovement() {}
  virtual void RunCameraAngleCommand(bool /*isLookingDown*/) {}
  virtual void ClearAreaLocator() {}
};

}  // namespace hollin
