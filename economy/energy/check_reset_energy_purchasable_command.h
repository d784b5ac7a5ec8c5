#pragma once
// Forgets the energy purchases of another calendar day (in the time provider's current offset), so the
// first purchase of a new day costs the base price again. Runs just before the purchase popup opens.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class CheckResetEnergyPurchasableCommand final : public ASyncCommand {
 public:
  void Execute() override;
};

}  // namespace hollin
