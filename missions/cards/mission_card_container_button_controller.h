#pragma once
// The button that covers a mission card: a tap opens the mission. When the mission changes something
// in the town and the camera is not already looking there, the tap also moves the camera there. Taps
// closer than 0.7 s of game time to the last accepted one are ignored. The town (camera, step
// containers, pins) is reached through IMissionCardWorldHook. While its visuals show, the label says
// what a tap does ("Open" or "Go"), unless a landmark or area-unlock mission brings a label of its own.
// The tap actions follow the card's context: a pooled card reused in the other context rebinds them.

#include <functional>
#include <memory>
#include <string>

#include "missions/cards/a_mission_card_controller.h"
#include "platform/async/task.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class IMission;

class MissionCardContainerButtonController final : public platform::SceneComponent {
 public:
  static constexpr float BUTTON_DOUBLE_CLICK_PREVENT_DURATION = 0.7f;
  static constexpr float MAX_SCROLL_DISTANCE_VALUE = 120;
  static constexpr float MAX_SCROLL_DURATION = 1;
  static constexpr const char* NO_CONTAINER_ERROR = "No container found for step: ";
  static constexpr const char* OPEN_LABEL_KEY = "mission_widget_open";
  static constexpr const char* GOTO_LABEL_KEY = "mission_widget_goto";
  static constexpr const char* LANDMARK_LEVEL_KEY = "area_list_widget_landmark_level";
  static constexpr const char* UNLOCK_LABEL_KEY = "unlock_button_label";

  platform::Ptr<platform::GameObject> buttonVisualsContainer;
  platform::Ptr<platform::ui::Text> buttonVisualsLabel;
  platform::Ptr<platform::ui::Image> buttonVisualsImage;
  platform::Color inProgressButtonColor{1, 1, 1, 1};
  platform::Color completableButtonColor{1, 1, 1, 1};

  void Setup(const std::shared_ptr<IMission>& mission, MissionCardContext context);
  void ButtonClicked();
  void EnableButtonVisuals();
  void DisableButtonVisuals();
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
  void Update() override;
  void OnDestroy() override;

 private:
  static platform::async::Task<> FocusOnPinThenOpen(std::shared_ptr<IMission> mission, int pinKey);
  void BindTapActions(MissionCardContext context);
  bool OpensAtOnce(const platform::Vector3& lookAt) const;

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
  bool isButtonVisualsEnabled = false;
  std::string buttonLabelTextOverride;
  MissionCardContext missionCardContext = MissionCardContext::None;
  // The context the tap actions were made for.
  MissionCardContext boundContext_ = MissionCardContext::None;
};

}  // namespace hollin
