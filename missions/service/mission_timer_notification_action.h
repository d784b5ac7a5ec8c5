#pragma once
// The device notification for the next mission timer to run out: among the missions In Progress with
// an active ITimeObjective, the shortest time left that is longer than the config's
// minimumInactiveTimeSeconds, delivered at the device's local now plus that time (night hours moved to
// the safe hours). Nothing is sent without a config, that is until the local notification service
// exists.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "messaging/local_notifications/notification_action.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IMission;

class MissionTimerNotificationAction : public ANotificationAction {
 public:
  void Execute() override;

  // Of the missions In Progress with an active time objective, the shortest time left (read with the
  // mission's saved record) longer than the minimum; -1 when there is none.
  static int64_t NextTimerSeconds(const std::vector<std::shared_ptr<IMission>>& missions,
                                  const std::function<void*(const IMission&)>& missionData,
                                  int64_t minimumInactiveTimeSeconds);

  friend constexpr auto PlatformRecordFields(const MissionTimerNotificationAction*) {
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin{});
  }
};

}  // namespace hollin
