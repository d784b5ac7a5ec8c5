#pragma once
// Pays today's gem price for the energy pack and delivers it. The pack is delivered only once the gems
// were spent: a shortfall opens the not-enough-gems flow and delivers nothing, a large price may first
// ask the player, and a free pack (tutorial) arrives at once.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class BuyEnergyForHcCommand final : public ASyncCommand {
 public:
  static constexpr const char* CURRENCY_ACTION = "energypurchase";
  static constexpr const char* STATISTIC = "energyHcRecharges";

  void Execute() override;
};

}  // namespace hollin
