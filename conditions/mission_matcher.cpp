/*
 * Answers for one mission by passing its id and the chosen question to MissionPasses, and asks
 * again when the mission service reports an update of that mission. Progress takes another path:
 * both getters look the mission up among the active ones on each call.
 */
#include "conditions/mission_matcher.h"

#include "conditions/matcher_record_json.h"
#include "missions/model/i_mission.h"
#include "missions/model/mission_manager.h"
#include "missions/service/mission_service.h"

namespace hollin {

bool MissionMatcher::Matches() {
  MissionService* service = missionService_.Get();
  if (service == nullptr || service->GetMissionManager() == nullptr) return false;
  return MissionPasses(*service->GetMissionManager(), missionId, missionMatcherType);
}

double MissionMatcher::ProgressValue() {
  MissionService* service = missionService_.Get();
  if (service == nullptr) return 0;
  const auto mission = service->GetActiveMissionById(missionId);
  // Progress is a pair of value and target: for (3, 5) this returns 3 and TargetValue returns 5. A
  // mission that is not active gives 0 for both, even where Matches holds because it is completed.
  return mission != nullptr ? mission->Progress().first : 0;
}

double MissionMatcher::TargetValue() {
  MissionService* service = missionService_.Get();
  if (service == nullptr) return 0;
  const auto mission = service->GetActiveMissionById(missionId);
  return mission != nullptr ? mission->Progress().second : 0;
}

std::unique_ptr<MissionMatcher> MissionMatcher::Clone() const {
  // Starts from a new matcher and copies only the two settings, so the clone has its own empty
  // service source.
  auto clone = std::make_unique<MissionMatcher>();
  clone->missionId = missionId;
  clone->missionMatcherType = missionMatcherType;
  return clone;
}

void MissionMatcher::Initialize() {
  missionService_.Watch(&MissionService::OnMissionUpdated, this, &MissionMatcher::OnMissionUpdated);
}

void MissionMatcher::Deinitialize() {
  missionService_.Unwatch(&MissionService::OnMissionUpdated, this, &MissionMatcher::OnMissionUpdated);
}

void MissionMatcher::OnMissionUpdated(std::shared_ptr<IMission> mission) {
  if (mission == nullptr || mission->Id() != missionId) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<MissionMatcher>;

}  // namespace hollin
