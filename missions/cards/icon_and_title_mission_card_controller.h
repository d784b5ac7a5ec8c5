#pragma once
// The card of a level or waiting mission: an icon with a small label, a title and, while a time
// objective runs, a countdown bar whose fill is refreshed every second. A running time objective hides
// the card's button; once completable the bar goes and the button shows. The card listens to its
// mission's updates only while its countdown runs. Its template is "IconAndTitleMissionCard".

#include <memory>

#include "missions/cards/a_mission_card_controller.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class CountdownText;
class ITimeObjective;
class InterfaceConfig;
class MissionProgressData;

class IconAndTitleMissionCardController final : public AMissionCardController {
 public:
  static constexpr const char* PREFAB = "IconAndTitleMissionCard";
  static constexpr const char* TIME_LEFT_KEY = "mission_popup_time_left_label";
  static constexpr const char* COMPLETED_KEY = "generic_completed";
  static constexpr const char* AREA_UNLOCK_TITLE_KEY = "area_unlock_mission_card_title";

  platform::Ptr<platform::ui::Image> missionIcon;
  platform::Ptr<platform::ui::Text> missionIconLabel;
  platform::Color missionIconLabelInProgressColor{1, 1, 1, 1};
  platform::Color missionIconLabelCompletableColor{1, 1, 1, 1};
  platform::Ptr<platform::ui::Text> missionTitle;
  platform::Ptr<platform::GameObject> barProgressContainer;
  platform::Ptr<platform::ui::RectTransform> barProgressFill;
  platform::Ptr<CountdownText> timeProgressLabel;
  platform::Color reachLevelMissionFrameTint{1, 1, 1, 1};
  const InterfaceConfig* interfaceConfig = nullptr;

  void Setup(const std::shared_ptr<IMission>& mission, MissionCardIgnoreOptions ignoreOptions,
             MissionCardContext context, bool useCardFrame) override;
  void OnDespawn() override;
  bool UseCardFrame() const { return useCardFrame_; }
  bool IsCountdownRunning() const { return listening_; }

 protected:
  void OnDestroy() override;

 private:
  void UnregisterCountdown();
  void UpdateBarFill();
  void OnMissionUpdated(std::shared_ptr<IMission> mission);
  void SetLandmarkTimeTitle();

  MissionProgressData* missionData = nullptr;
  ITimeObjective* activeTimeMissionObjective = nullptr;
  bool useCardFrame_ = false;
  bool listening_ = false;
};

}  // namespace hollin
