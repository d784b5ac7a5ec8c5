#pragma once
// The bar and countdown the mission info screen shows while a time or waiting phase runs, in place of
// the objective list. Every second it moves the bar and prices the rest of the phase; a price that
// changes after the first one is told through OnTimeSkipPriceChanged, so the complete button's label
// follows. When the shown mission changes and is not finished, the whole screen is filled again.

#include <memory>

#include "missions/model/i_mission_objective.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Slider;
}

namespace hollin {

class CountdownText;
class IMission;
class IMissionObjective;
class ITimeObjective;
class MissionProgressData;
class MissionService;
class TimeService;

class MissionInfoTimeProgressView final : public platform::SceneComponent {
 public:
  static constexpr const char* COMPLETED_LOCA = "generic_completed";
  static constexpr int COUNTDOWN_DEPTH = 3;

  platform::Ptr<platform::ui::Slider> timeLeftProgressSlider;
  platform::Ptr<CountdownText> timeLeftLabel;

  // Raised with false when the skip price changes after it was first computed.
  platform::Event<bool> OnTimeSkipPriceChanged;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();
  void UpdateTimeProgressSlider(float value);

  int CurrentTimeSkipPrice() const { return currentTimeSkipPrice; }
  // The gems that skip the rest of a time phase at that progress; 0 without the cost config.
  static int SkipPrice(const MissionProgress& progress);

 protected:
  void OnDestroy() override;

 private:
  void UpdateTimeProgress();
  void OnMissionUpdated(std::shared_ptr<IMission> mission);
  MissionProgress Progress() const;
  static float Fill(const MissionProgress& progress);

  MissionService* missionService = nullptr;
  TimeService* timeService = nullptr;

  std::shared_ptr<IMission> activeMission;
  const IMissionObjective* activeTimeMissionObjective = nullptr;
  void* activeMissionRecord = nullptr;
  MissionProgressData* activeMissionData = nullptr;
  // 0: not computed since the last setup.
  int currentTimeSkipPrice = 0;
  bool registered_ = false;
};

}  // namespace hollin
