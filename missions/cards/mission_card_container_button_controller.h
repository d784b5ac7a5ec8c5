#pragma once
// The button that covers a mission card: a tap opens the mission. When the mission changes something
// in the town and the camera is not already looking there, the tap also moves the camera there. Taps
// closer than 0.7 s of game time to the last accepted one are ignored. The town (camera, step
// containers, pins) is reached through IMissionCardWorldHook. The label and the visuals come with the
// card looks that show them.

#include <functional>
#include <memory>

#include "missions/cards/a_mission_card_controller.h"
#include "platform/async/task.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class IMission;

class MissionCardContainerButtonController final : public platform::SceneComponent {
 public:
  static constexpr float BUTTON_DOUBLE_CLICK_PREVENT_DURATION = 0.7f;
  static constexpr float MAX_SCROLL_DISTANCE_VALUE = 120;
  static constexpr float MAX_SCROLL_DURATION = 1;
  static constexpr const char* NO_CONTAINER_ERROR = "No container found for step: ";

  void Setup(const std::shared_ptr<IMission>& mission, MissionCardContext context);
  void ButtonClicked();
  void OpenMissionInfo();
  // Runs on its own: closes the board first, punches the pin, then opens the mission, with input and
  // interruptions locked throughout.
  void OpenMissionInfoFocusingOnPin();
  // Starts the camera move and runs the action at once.
  void GotoMission(const std::function<void()>& actionWhileScrolling);
  platform::async::Task<> ScrollTo();

  const std::shared_ptr<IMission>& ActiveMission() const { return activeMission; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static platform::async::Task<> FocusOnPinThenOpen(std::shared_ptr<IMission> mission, int pinKey);

  std::function<void()> gotoClick;
  std::function<void()> openClick;
  std::shared_ptr<IMission> activeMission;
  platform::Vector3 activeMissionPosition;
  int activeMissionHashCode = 0;
  bool activeMissionHasTogglingSteps = false;
  bool isAreaUnlockMission = false;
  bool isLandmarkMission = false;
  platform::Ptr<platform::ui::Button> button;
  float buttonLastClickedTime = 0;
  bool hasAcceptedClick_ = false;
  MissionCardContext missionCardContext = MissionCardContext::None;
};

}  // namespace hollin
