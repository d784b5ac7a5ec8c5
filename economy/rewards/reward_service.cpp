/*
 * Routes each reward to an applicator looked up by its concrete type; the map has to be filled by
 * Start or Register before ApplyRewards can grant anything.
 */
#include "economy/rewards/reward_service.h"

#include <stdexcept>
#include <string>

#include "economy/rewards/reward_applicators.h"
#include "missions/daily/activity_points/daily_mission_activity_points_reward.h"
#include "missions/model/i_reward.h"
#include "platform/engine/text/format.h"
#include "platform/engine/type_registry.h"

namespace hollin {

namespace {

// For the error text only; a type unknown to the registry falls back to the implementation's own
// typeid name.
std::string RewardTypeName(const IReward& reward) {
  const platform::TypeInfo* info = platform::TypeRegistry::Find(std::type_index(typeid(reward)));
  return info != nullptr ? info->shortName : std::string(typeid(reward).name());
}

}  // namespace

platform::async::Task<> RewardService::Start() {
  Register(std::make_shared<ItemRewardApplicator>());
  Register(std::make_shared<CurrencyRewardApplicator>());
  Register(std::make_shared<EnergyRewardApplicator>());
  Register(std::make_shared<DailyMissionActivityPointsRewardApplicator>());
  co_return;
}

void RewardService::Dispose() {
  rewardApplicators_.clear();
  AbstractService::Dispose();
}

void RewardService::Register(std::shared_ptr<IRewardApplicator> applicator) {
  if (applicator == nullptr) return;
  std::type_index type = applicator->RewardType();
  rewardApplicators_.insert_or_assign(type, std::move(applicator));
}

bool RewardService::HasApplicatorFor(const std::type_index& rewardType) const {
  return rewardApplicators_.contains(rewardType);
}

void RewardService::ApplyRewards(const std::vector<std::shared_ptr<IReward>>& rewards,
                                 RewardContext contextLimit) {
  for (const std::shared_ptr<IReward>& reward : rewards) {
    if (reward == nullptr) continue;
    // typeid needs the dereferenced object to give the concrete type; on the shared_ptr it would
    // name the pointer type.
    const IReward& ref = *reward;
    // Looked up before the context test, so a type without an applicator throws even where the
    // limit would have skipped it; rewards earlier in the list have been handled by then.
    auto found = rewardApplicators_.find(std::type_index(typeid(ref)));
    if (found == rewardApplicators_.end())
      throw std::out_of_range(platform::Format(NO_APPLICATOR_ERROR, RewardTypeName(ref)));
    if (contextLimit == RewardContext::None || contextLimit == found->second->Context())
      found->second->Apply(*reward);
  }
}

}  // namespace hollin
