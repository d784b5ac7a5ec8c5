/*
 * Counts the missions that pass one MissionPasses question and compares the count with the
 * configured amount. For example, with two completed missions, type Completed and amount 2,
 * BiggerOrEqual holds.
 */
#include "conditions/missions_amount_matcher.h"

#include "conditions/matcher_record_json.h"
#include "frame/utils/number_comparer.h"
#include "missions/model/i_mission.h"
#include "missions/model/mission_manager.h"
#include "missions/service/mission_service.h"

namespace hollin {

int32_t MissionsAmountMatcher::Count() {
  MissionService* service = missionService_.Get();
  // Matches rejects a missing service before counting, but a service without a manager yields 0,
  // which is still compared.
  if (service == nullptr || service->GetMissionManager() == nullptr) return 0;
  const MissionManager& manager = *service->GetMissionManager();
  int32_t count = 0;
  for (const auto& mission : manager.Missions()) {
    if (mission != nullptr && MissionPasses(manager, mission->Id(), matcherType)) ++count;
  }
  return count;
}

bool MissionsAmountMatcher::Matches() {
  if (missionService_.Get() == nullptr) return false;
  return NumberComparer::Compare(Count(), amount, comparisonType);
}

void MissionsAmountMatcher::Initialize() {
  missionService_.Watch(&MissionService::OnMissionUpdated, this, &MissionsAmountMatcher::OnMissionUpdated);
}

void MissionsAmountMatcher::Deinitialize() {
  missionService_.Unwatch(&MissionService::OnMissionUpdated, this, &MissionsAmountMatcher::OnMissionUpdated);
}

// The mission is ignored because the count covers all of them, so an update of any one calls for a
// recount.
void MissionsAmountMatcher::OnMissionUpdated(std::shared_ptr<IMission> /*mission*/) {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<MissionsAmountMatcher>;

}  // namespace hollin
