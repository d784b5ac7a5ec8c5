#pragma once
// Shows the "RefillEnergy2" video under the spinner and, once it completed, flies the network's energy
// reward from the screen centre to the counter a second later. Any other outcome shows the failed-video
// popup and grants nothing. The spinner goes on every way out, also when the show throws.

#include <memory>

#include "frame/commands/a_async_command.h"

namespace hollin {

class RefillEnergyForRewardedVideoCommand final : public AAsyncCommand {
 public:
  static constexpr const char* PLACEMENT = "RefillEnergy2";
  static constexpr int DELIVERY_DELAY_MS = 1000;

  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  // Runs a new command on its own; its failures go to the log.
  static void FireAndForget();
};

}  // namespace hollin
