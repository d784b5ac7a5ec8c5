#pragma once
// A shop vendor's schedule: whether the vendor is open now, when its current cycle started and ends,
// how long is left, and which board receives its purchases. Times are cut to whole seconds; the
// duration sentinels and the first and last date-times pass unchanged. The schedule matchers are
// evaluated directly, never watched.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/date_time.h"
#include "platform/engine/json_record.h"

namespace hollin {

class MatcherSchedule {
 public:
  static constexpr const char* MAIN_GRID_NAME = "main";

  // Absent (null) or a list, which may be empty.
  std::optional<std::vector<std::shared_ptr<IReactiveMatcher>>> scheduleMatchers;
  bool addPurchasesToMainGrid = true;
  std::string targetGridName;
  PLATFORM_RECORD(MatcherSchedule, scheduleMatchers, addPurchasesToMainGrid, targetGridName)

  static constexpr platform::TimeSpan timePrecision =
      platform::TimeSpan::FromTicks(platform::TimeSpan::TICKS_PER_SECOND);

  std::string GetTargetGridName() const;
  bool VendorIsActive() const;
  platform::TimeSpan GetTimeLeftForCurrentCycle() const;
  // UTC date-times.
  platform::DateTime GetStartTimeForCurrentCycle(bool shouldLimitToActiveVendors) const;
  platform::DateTime GetEndTimeForCurrentCycle(bool shouldLimitToActiveVendors) const;
  void Dispose();

 private:
  platform::TimeSpan Extreme(bool shortestEnd) const;
};

}  // namespace hollin
