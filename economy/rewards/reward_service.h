#pragma once
// Grants lists of rewards by handing each to the applicator of its concrete type. The economy's item,
// currency and energy applicators and the daily missions' activity points applicator are added at
// start; the town adds its own with Register. Main thread only; grants are synchronous, their fly-ins
// run over the next frames.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "economy/rewards/i_reward_applicator.h"
#include "frame/services/abstract_service.h"
#include "platform/async/task.h"

namespace hollin {

class IReward;

class RewardService final : public AbstractService<RewardService> {
 public:
  static constexpr const char* NO_APPLICATOR_ERROR = "No reward applicator for {0}";

  platform::async::Task<> Start() override;
  void Dispose() override;

  // A later applicator of the same reward type replaces the earlier one.
  void Register(std::shared_ptr<IRewardApplicator> applicator);
  bool HasApplicatorFor(const std::type_index& rewardType) const;

  // In list order; a limit of None grants every context. A reward whose type has no applicator is a
  // caller error: it throws std::out_of_range("No reward applicator for <type>") and the rest of the
  // list is not granted. Null entries are skipped.
  void ApplyRewards(const std::vector<std::shared_ptr<IReward>>& rewards,
                    RewardContext contextLimit = RewardContext::None);

 private:
  std::unordered_map<std::type_index, std::shared_ptr<IRewardApplicator>> rewardApplicators_;
};

}  // namespace hollin
