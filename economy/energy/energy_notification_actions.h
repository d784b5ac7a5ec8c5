#pragma once
// The device notifications about energy, as actions the local notification service runs when the app
// goes to the background. Each reads the config of its own type; without one (no local notification
// service yet) nothing is sent.
//
// EnergyNotificationAction: "your energy is full" when the tank fills later than the config's minimum
// inactive time. CollectFreeEnergyNotificationAction: today at the config's delivery hour, when the
// shop's vendors offer the free "daily_energy" pack and that hour is still far enough away.

#include <cstdint>
#include <optional>

#include "messaging/local_notifications/notification_action.h"
#include "platform/engine/date_time.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IEnergyConfig;

class EnergyNotificationAction final : public ANotificationAction {
 public:
  void Execute() override;

  // Seconds until regeneration fills the tank: whole periods of charges up to the cap; 0 or less at
  // or above it.
  static int64_t SecondsUntilFull(const IEnergyConfig& config, int currentEnergy);

  friend constexpr auto PlatformRecordFields(const EnergyNotificationAction*) {
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin{});
  }
};

class CollectFreeEnergyNotificationAction final : public ANotificationAction {
 public:
  static constexpr const char* FREE_ENERGY_OFFER_ID = "daily_energy";

  void Execute() override;

  // Today's delivery hour seen from `now`, or none when it has passed or is not more than the minimum
  // inactive time away.
  static std::optional<platform::DateTimeOffset> DeliveryTime(const platform::DateTimeOffset& now,
                                                              int deliveryHour,
                                                              int64_t minimumInactiveSeconds);

  friend constexpr auto PlatformRecordFields(const CollectFreeEnergyNotificationAction*) {
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin{});
  }
};

}  // namespace hollin
