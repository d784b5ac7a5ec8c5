#pragma once
// One row of the mission info screen's objective list, also used by the merge-event mission screen:
// an icon, "current/goal" or a countdown, the completed colour and the tick, and an info button shown
// only when the row has an info action (pressing it plays btn_confirm, then runs the action). Its
// template is "MissionItem".
//
// The general form counts as given (3/2 can show). With countdown settings the countdown label is set
// up; it is shown while counting, else the progress label shows the remaining time as fixed text. The
// mission-wide form shows the mission's own progress for objectives without rows of their own.

#include <functional>
#include <optional>

#include "frame/time/countdown_label_config.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class CountdownText;
class IMission;

class MissionItem final : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "MissionItem";
  static constexpr const char* NOT_MISSION_CONFIG_ERROR = "Config of mission ";
  static constexpr const char* NOT_MISSION_CONFIG_ERROR_END = " is expected to be of MissionConfig type";

  platform::Ptr<platform::ui::Image> itemBackground;
  platform::Ptr<platform::ui::Image> completedImage;
  platform::Ptr<platform::ui::Image> missionIcon;
  platform::Ptr<platform::ui::Text> missionProgressLabel;
  platform::Ptr<CountdownText> missionCountDownLabel;
  platform::Color notCompletedColor{1, 1, 1, 1};
  platform::Color completedColor{1, 1, 1, 1};
  platform::Ptr<platform::ui::Button> itemInfoButton;

  void Initialize(const platform::SpriteReference& sprite, std::function<void()> infoAction, int goal,
                  int current, std::optional<CountdownLabelConfig> countdownSettings = std::nullopt,
                  bool startCountdown = true);
  // The mission-wide form: the mission's progress, its config's sprite, no info action.
  void Initialize(const IMission& mission);

  bool HasInfoAction() const { return static_cast<bool>(infoCallback); }
  // What pressing the info button does.
  void OnInfoButton();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowCompleted(bool done);
  void ShowCountdown(bool shown);

  std::function<void()> infoCallback;
};

}  // namespace hollin
