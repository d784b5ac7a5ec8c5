#pragma once
// Grants the rewards of one concrete type. Applicators hold no state between rewards.

#include <typeindex>

#include "economy/rewards/reward_context.h"

namespace hollin {

class IReward;

class IRewardApplicator {
 public:
  virtual ~IRewardApplicator() = default;
  virtual void Apply(IReward& reward) = 0;
  virtual std::type_index RewardType() const = 0;
  virtual RewardContext Context() const = 0;
};

}  // namespace hollin
