#pragma once
// The device-clock rule of loading complete. Until the server time is known the game runs on the device
// clock; a device clock that stands behind the last save by more than TOLERANCE_SECONDS was turned back.
// The rule reports it ("timeshiftdetected") and reloads, so that the boot asks the server for its time
// again. After such a reload the clock is usually still behind, so the rule reloads at most once until it
// finds the clock right again (a device preference keeps that across the reload): a second reload would
// only loop.

#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ClockRollbackRuleCommand final : public ASyncCommand {
 public:
  static constexpr int64_t TOLERANCE_SECONDS = 300;
  static constexpr std::string_view RELOADED_PREF_KEY = "CLOCK_ROLLBACK_RELOADED";
  static constexpr std::string_view DETECTED_EVENT = "timeshiftdetected";
  static constexpr std::string_view SHIFT_PARAMETER = "shift";

  // What restarts the game; by default the boot's Reload.
  static void SetReloadAction(std::function<void()> reload);

  void Execute() override;
};

}  // namespace hollin
