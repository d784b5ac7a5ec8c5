#pragma once
// The economy's applicators: items into the item queue of "main" with a sprite flight to the queue,
// currencies into the balances and energy into the energy service, both flying from the HUD's screen
// centre. The services are
// looked up when an applicator is constructed; a missing one makes the grant do nothing.

#include "economy/rewards/i_reward_applicator.h"

namespace hollin {

class CurrencyService;
class DooberingService;
class DynamicItemService;
class EnergyService;
class InventoryService;
class MergeItemService;

class ItemRewardApplicator final : public IRewardApplicator {
 public:
  static constexpr const char* WRONG_TYPE_ERROR = "ItemRewardApplicator can only apply ItemReward";

  ItemRewardApplicator();
  // A fractional amount grants the next whole number of items; the flight shows the truncated one.
  void Apply(IReward& reward) override;
  std::type_index RewardType() const override;
  RewardContext Context() const override { return RewardContext::MergeItem; }

 private:
  InventoryService* inventory_;
  DynamicItemService* dynamicItems_;
  MergeItemService* items_;
  DooberingService* doobering_;
};

class CurrencyRewardApplicator final : public IRewardApplicator {
 public:
  static constexpr const char* WRONG_TYPE_ERROR = "CurrencyRewardApplicator can only apply CurrencyReward";

  CurrencyRewardApplicator();
  // The reward's RewardSource is the action tag of the change.
  void Apply(IReward& reward) override;
  std::type_index RewardType() const override;
  RewardContext Context() const override { return RewardContext::Currency; }

 private:
  CurrencyService* currency_;
};

class EnergyRewardApplicator final : public IRewardApplicator {
 public:
  static constexpr const char* WRONG_TYPE_ERROR = "EnergyRewardApplicator can only apply EnergyReward";

  EnergyRewardApplicator();
  // The amount truncated to whole units; an amount of 0 or below grants nothing.
  void Apply(IReward& reward) override;
  std::type_index RewardType() const override;
  RewardContext Context() const override { return RewardContext::Currency; }

 private:
  EnergyService* energy_;
};

}  // namespace hollin
