/*
 * Shows level and time missions and keeps a running countdown current. Setup picks title, icon and
 * colours from the first active objective; if that is a time objective not yet completable, it
 * also starts the countdown label, a repeating bar refresh and a listener for mission updates. An
 * update to the card's own mission leads back into Setup, which stops the old countdown before it
 * may start a new one. The listening_ flag ties the two registrations together, and despawning or
 * destroying the card releases them.
 */
#include "missions/cards/icon_and_title_mission_card_controller.h"

#include <string>
#include <vector>

#include "city/missions/city_mission_properties.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "missions/configs/mission_config.h"
#include "missions/info/countdown_text.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/model/mission.h"
#include "missions/model/mission_game_data.h"
#include "missions/model/mission_manager.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

namespace {

constexpr float BAR_REFRESH_SECONDS = 1;

std::string Localized(std::string_view key, const std::vector<std::string>& values = {}) {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, values);
}

// Null as soon as the service or its manager is absent, in which case UpdateBarFill leaves the bar
// as it is.
const IMissionsDataProvider* DataProvider() {
  const MissionService* missions = MissionService::TryGet();
  const MissionManager* manager = missions != nullptr ? missions->GetMissionManager() : nullptr;
  return manager != nullptr ? &manager->MissionsDataProvider() : nullptr;
}

}  // namespace

void IconAndTitleMissionCardController::Setup(const std::shared_ptr<IMission>& mission,
                                              MissionCardIgnoreOptions ignoreOptions,
                                              MissionCardContext context, bool useCardFrame) {
  // Kept so that OnMissionUpdated can repeat Setup with the same choice of frame.
  useCardFrame_ = useCardFrame;
  AMissionCardController::Setup(mission, ignoreOptions, context, useCardFrame);
  if (mission == nullptr) return;
  // Looked up once and then kept by pointer; while the config is not available, each Setup tries
  // again.
  if (interfaceConfig == nullptr) {
    if (ConfigService* configs = ConfigService::TryGet();
        configs != nullptr && configs->Has<InterfaceConfig>("InterfaceConfig"))
      interfaceConfig = &configs->Load<InterfaceConfig>();
  }
  const MissionService* missions = MissionService::TryGet();
  // The qualified hollin::Mission is needed because the inherited Mission() getter hides the class
  // name here. Other kinds of IMission get no progress data, so the code below passes null for
  // them.
  missionData = missions != nullptr && dynamic_cast<const hollin::Mission*>(mission.get()) != nullptr
                    ? static_cast<MissionProgressData*>(missions->GetMissionData(*mission))
                    : nullptr;
  IMissionObjective* first = FirstActiveObjective();
  // Only the first active objective decides the card's form. The cast gives null both for another
  // kind of objective and for no objective at all.
  activeTimeMissionObjective = dynamic_cast<ITimeObjective*>(first);
  const bool completable = mission->GetMissionPhaseState() == MissionPhaseState::Completable;
  MissionCardControllerCommons* commons = CommonCardComponentsController();
  if (commons != nullptr) commons->ToggleButtonVisuals(activeTimeMissionObjective == nullptr || completable);
  // Stops the countdown of the previous Setup before anything is registered again; otherwise
  // repeated Setups would stack up callbacks.
  UnregisterCountdown();

  const auto* level = dynamic_cast<const LevelMissionObjective*>(first);
  // Comes after the base Setup, so the level tint replaces a landmark, area-unlock or daily tint.
  if (useCardFrame && level != nullptr && commons != nullptr)
    commons->SetFrameWithColor(reachLevelMissionFrameTint);

  const auto* config = dynamic_cast<const MissionConfig*>(&mission->MissionConfig());
  if (missionTitle) {
    std::string title;
    if (config != nullptr) {
      // A level title takes the target as its value, so levelToReach 12 hands "12" to the text. A
      // landmark with a time objective shows its state instead of its name, and a mission without
      // a MissionConfig gets an empty title.
      if (level != nullptr) {
        title = Localized(config->missionTitle, {std::to_string(level->levelToReach)});
      } else if (activeTimeMissionObjective != nullptr &&
                 config->HasCustomProperty<LandmarkMissionProperties>()) {
        title = Localized(mission->GetMissionPhaseState() == MissionPhaseState::InProgress ? TIME_LEFT_KEY
                                                                                           : COMPLETED_KEY);
      } else {
        title = Localized(config->missionTitle);
      }
    }
    missionTitle->set_text(title);
  }

  if (interfaceConfig != nullptr && missionIcon) {
    if (level != nullptr) {
      missionIcon->set_sprite(interfaceConfig->reachLevelObjectiveSprite.name);
      if (missionIconLabel) missionIconLabel->set_text("");
    } else if (activeTimeMissionObjective != nullptr) {
      missionIcon->set_sprite(interfaceConfig->timeObjectiveSprite.name);
      if (missionIconLabel) missionIconLabel->set_text("");
    }
  }
  if (missionIconLabel)
    missionIconLabel->set_color(completable ? missionIconLabelCompletableColor
                                            : missionIconLabelInProgressColor);

  if (barProgressContainer) barProgressContainer->SetActive(false);
  // Past this point the card has a time objective that is still running; for other cards the bar
  // stays hidden and nothing is registered.
  if (activeTimeMissionObjective == nullptr || completable) return;
  if (barProgressContainer) barProgressContainer->SetActive(true);
  if (const ITimeProvider* clock = TimeProviderStatic::TryGet(); clock != nullptr && timeProgressLabel) {
    CountdownLabelConfig settings;
    const int64_t left = activeTimeMissionObjective->GetTimeLeftToCompletion(missionData);
    // Turns the remaining seconds into an end time: 90 left ends 90 seconds from now, while a
    // negative remainder counts as 0 and ends now.
    settings.EndDate = clock->GetTime().UtcDateTime().AddSeconds(static_cast<double>(left > 0 ? left : 0));
    settings.Depth = 2;
    settings.CompletedLocaKey = COMPLETED_KEY;
    timeProgressLabel->Setup(std::move(settings), *clock);
  }
  // Called once directly so that the bar is right at once, without waiting for the first interval
  // tick.
  UpdateBarFill();
  if (TimeService* time = TimeService::TryGet())
    time->RegisterInterval(
        TimeService::Callback::From(this, &IconAndTitleMissionCardController::UpdateBarFill),
        BAR_REFRESH_SECONDS);
  if (MissionService* service = MissionService::TryGet())
    service->OnMissionUpdated.Add(platform::Event<std::shared_ptr<IMission>>::Handler::From(
        this, &IconAndTitleMissionCardController::OnMissionUpdated));
  // Set even when a service was absent above; UnregisterCountdown looks each service up again
  // before using it.
  listening_ = true;
}

void IconAndTitleMissionCardController::UpdateBarFill() {
  const IMissionsDataProvider* provider = DataProvider();
  // ITimeObjective is only the time side of the objective, so GetProgress is reached by casting
  // across to IMissionObjective. The result is null when there is no time objective.
  const auto* objective = dynamic_cast<const IMissionObjective*>(activeTimeMissionObjective);
  if (!barProgressFill || provider == nullptr || objective == nullptr) return;
  const MissionProgress progress = objective->GetProgress(*provider, missionData);
  const float fill = progress.second > 0 ? static_cast<float>(progress.first / progress.second) : 0.0f;
  // The fill is drawn by moving the right anchor: 0.5 puts it halfway across the parent. Reading
  // the anchor first keeps its y value.
  platform::Vector2 anchorMax = barProgressFill->anchorMax();
  anchorMax.x = fill;
  barProgressFill->set_anchorMax(anchorMax);
}

void IconAndTitleMissionCardController::OnMissionUpdated(std::shared_ptr<IMission> mission) {
  const std::shared_ptr<IMission> own = Mission();
  // The event also reports other missions. Matching by id rather than by pointer accepts an update
  // that carries a different object for the same mission.
  if (mission == nullptr || own == nullptr || mission->Id() != own->Id()) return;
  bool hasTime = false;
  for (IMissionObjective* objective : mission->GetActiveObjectives())
    hasTime = hasTime || dynamic_cast<ITimeObjective*>(objective) != nullptr;
  if (!hasTime) return;
  // Repeats the whole Setup under the landmark options, whatever options the card had before, so
  // group progress stays hidden from then on. Setup takes this handler off the event first and
  // adds it back only if a time objective is still running.
  Setup(mission, MissionCardIgnoreOptionsHelper::GetLandmarkMissionIgnoreOptions(), GetMissionCardContext(),
        useCardFrame_);
  SetLandmarkTimeTitle();
}

// Setup gives a landmark this title only when its first active objective is a time objective,
// while OnMissionUpdated accepts one at any position. Setting the title again covers the case
// where it is not the first.
void IconAndTitleMissionCardController::SetLandmarkTimeTitle() {
  const std::shared_ptr<IMission>& mission = Mission();
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  if (config == nullptr || !config->HasCustomProperty<LandmarkMissionProperties>() || !missionTitle) return;
  missionTitle->set_text(Localized(
      mission->GetMissionPhaseState() == MissionPhaseState::InProgress ? TIME_LEFT_KEY : COMPLETED_KEY));
}

// Safe to repeat, since the flag makes a second call return at once. Each removal has to name the
// same object and method as the registration in Setup.
void IconAndTitleMissionCardController::UnregisterCountdown() {
  if (!listening_) return;
  if (TimeService* time = TimeService::TryGet())
    time->UnregisterInterval(
        TimeService::Callback::From(this, &IconAndTitleMissionCardController::UpdateBarFill));
  if (MissionService* service = MissionService::TryGet())
    service->OnMissionUpdated.Remove(platform::Event<std::shared_ptr<IMission>>::Handler::From(
        this, &IconAndTitleMissionCardController::OnMissionUpdated));
  listening_ = false;
}

void IconAndTitleMissionCardController::OnDespawn() {
  AMissionCardController::OnDespawn();
  UnregisterCountdown();
}

// Covers a card destroyed while its countdown runs; the services would otherwise keep callbacks to
// an object that is gone.
void IconAndTitleMissionCardController::OnDestroy() {
  UnregisterCountdown();
}

}  // namespace hollin
