/*
 * Drives the bar, the countdown label and the skip price from the first active time objective of
 * one mission. Setup drops the previous mission's state and handlers, shows or hides the view,
 * draws the first values, and then registers a one-second tick and a mission-updated handler
 * unless the objective is already fulfilled. Each tick reads the progress again, moves the bar and
 * compares the price with the last one. An update of the shown mission unregisters everything and,
 * unless the mission is completed, runs the command that fills the screen again.
 */
#include "missions/info/mission_info_time_progress_view.h"

#include <algorithm>
#include <vector>

#include "frame/configs/config_service.h"
#include "frame/time/countdown_label_config.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "missions/configs/skip_time_objective_cost_configuration.h"
#include "missions/info/countdown_text.h"
#include "missions/info/update_mission_info_command.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/model/mission.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/slider.h"
#include "platform/engine/game_object.h"

namespace hollin {

void MissionInfoTimeProgressView::Setup(const std::shared_ptr<IMission>& mission) {
  if (missionService == nullptr) missionService = MissionService::TryGet();
  if (timeService == nullptr) timeService = TimeService::TryGet();
  // Runs before the fields below are filled because it clears them, resets the price to 0 and
  // removes the handlers of an earlier Setup, which would otherwise be added twice.
  Unregister();
  activeMission = mission;
  activeMissionRecord =
      mission != nullptr && missionService != nullptr ? missionService->GetMissionData(*mission) : nullptr;
  // Only the graph mission keeps a MissionProgressData; other kinds pass records of their own.
  activeMissionData = dynamic_cast<const Mission*>(mission.get()) != nullptr
                          ? static_cast<MissionProgressData*>(activeMissionRecord)
                          : nullptr;

  const std::vector<ITimeObjective*> timeObjectives =
      mission != nullptr ? mission->GetActiveObjectives<ITimeObjective>() : std::vector<ITimeObjective*>{};
  const ITimeObjective* time = timeObjectives.empty() ? nullptr : timeObjectives.front();
  activeTimeMissionObjective = dynamic_cast<const IMissionObjective*>(time);
  const IMissionsDataProvider* provider =
      missionService != nullptr ? missionService->DataProvider() : nullptr;
  // A provider exists only with a mission service, so past this check both can be used without
  // further tests, and so can time, since a null time casts to a null objective.
  const bool shown = activeTimeMissionObjective != nullptr && provider != nullptr;
  gameObject().SetActive(shown);
  if (!shown) return;

  UpdateTimeProgressSlider(Fill(Progress()));
  if (timeLeftLabel) {
    if (const ITimeProvider* clock = TimeProviderStatic::TryGet()) {
      CountdownLabelConfig countdown;
      countdown.EndDate = clock->GetTime().UtcDateTime() +
                          platform::TimeSpan::FromSeconds(
                              static_cast<double>(time->GetTimeLeftToCompletion(activeMissionData)));
      countdown.Depth = COUNTDOWN_DEPTH;
      countdown.CompletedLocaKey = COMPLETED_LOCA;
      timeLeftLabel->Setup(std::move(countdown), *clock);
    }
  }
  // A fulfilled objective keeps the bar and label drawn above but gets no tick, so registered_
  // stays false.
  if (activeTimeMissionObjective->IsFulfilled(*provider, activeMissionRecord)) return;

  if (timeService != nullptr)
    timeService->RegisterInterval(
        TimeService::Callback::From(this, &MissionInfoTimeProgressView::UpdateTimeProgress), 1.0F);
  missionService->OnMissionUpdated.Add(platform::Event<std::shared_ptr<IMission>>::Handler::From(
      this, &MissionInfoTimeProgressView::OnMissionUpdated));
  registered_ = true;
}

void MissionInfoTimeProgressView::Unregister() {
  activeMission = nullptr;
  activeTimeMissionObjective = nullptr;
  activeMissionRecord = nullptr;
  activeMissionData = nullptr;
  currentTimeSkipPrice = 0;
  if (!registered_) return;
  registered_ = false;
  // The cached pointer is compared with the current service, not followed, since the service may
  // have gone before this view does.
  if (TimeService* time = TimeService::TryGet(); time != nullptr && time == timeService)
    time->UnregisterInterval(
        TimeService::Callback::From(this, &MissionInfoTimeProgressView::UpdateTimeProgress));
  if (MissionService* missions = MissionService::TryGet(); missions != nullptr && missions == missionService)
    missions->OnMissionUpdated.Remove(platform::Event<std::shared_ptr<IMission>>::Handler::From(
        this, &MissionInfoTimeProgressView::OnMissionUpdated));
}

void MissionInfoTimeProgressView::UpdateTimeProgressSlider(float value) {
  if (timeLeftProgressSlider) timeLeftProgressSlider->set_value(value);
}

void MissionInfoTimeProgressView::OnDestroy() {
  Unregister();
}

int MissionInfoTimeProgressView::SkipPrice(const MissionProgress& progress) {
  const auto* costs = ConfigService::LoadIfPresent<SkipTimeObjectiveCostConfiguration>();
  if (costs == nullptr) return 0;
  // With 70 seconds done of 60 this gives 0 instead of -10.
  const double secondsLeft = std::max(0.0, progress.second - progress.first);
  return costs->GetTimeObjectiveSkipCost(static_cast<float>(secondsLeft));
}

float MissionInfoTimeProgressView::Fill(const MissionProgress& progress) {
  // 15 of 60 seconds fills 0.25; a total of zero counts as full, which also avoids dividing by it.
  return progress.second > 0 ? static_cast<float>(progress.first / progress.second) : 1.0F;
}

MissionProgress MissionInfoTimeProgressView::Progress() const {
  return activeTimeMissionObjective->GetProgress(*missionService->DataProvider(), activeMissionRecord);
}

void MissionInfoTimeProgressView::UpdateTimeProgress() {
  if (activeTimeMissionObjective == nullptr || missionService == nullptr) return;
  const MissionProgress progress = Progress();
  UpdateTimeProgressSlider(Fill(progress));
  const int price = SkipPrice(progress);
  // Zero stands for no price yet, so the first tick after Setup stores its price silently: 0 to 12
  // raises nothing, 12 to 11 raises the event.
  const bool changed = currentTimeSkipPrice != 0 && currentTimeSkipPrice != price;
  currentTimeSkipPrice = price;
  if (changed) OnTimeSkipPriceChanged.Invoke(false);
}

void MissionInfoTimeProgressView::OnMissionUpdated(std::shared_ptr<IMission> mission) {
  if (mission == nullptr || activeMission == nullptr || mission->Id() != activeMission->Id()) return;
  // Unregister releases activeMission, but the by-value parameter still holds the mission for the
  // command.
  Unregister();
  if (mission->GetMissionPhase() != MissionPhase::Completed) UpdateMissionInfoCommand(mission).Execute();
}

}  // namespace hollin
