#pragma once
// Pays the rewards of the level just reached, with the source "levelupreward", once per level: a level
// at or below the highest one already paid (the level was lowered after a requirement change and
// reached again) pays nothing.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class LevelUpRewardConfiguration;

class ProvideLevelUpRewardsCommand final : public ASyncCommand {
 public:
  static constexpr const char* REWARD_SOURCE = "levelupreward";

  explicit ProvideLevelUpRewardsCommand(const LevelUpRewardConfiguration* configuration);
  void Execute() override;

 private:
  const LevelUpRewardConfiguration* configuration_;
};

}  // namespace hollin
