#pragma once
// Device notifications worked out from the game's state. The local notification service runs every
// configured action's Execute when the app goes to the background; an action reads the config of its
// own type through ActionConfig and sends through Hook<ILocalNotificationsHook>. The service installs
// the hook when it starts; until then no action has a config and nothing is sent.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/engine/date_time.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class INotificationAction {
 public:
  virtual ~INotificationAction() = default;
  virtual void Execute() = 0;
  virtual void Dispose() = 0;
};

// One action's designer settings: a config asset that names its action, so the service finds the
// config of an action's type.
class LocalNotificationActionConfig : public platform::ScriptableObject {
 public:
  std::shared_ptr<INotificationAction> notificationAction;
  std::string settingsGroupName;
  // Deliver at targetDeliveryStartTime (an hour of the day) instead of the computed moment.
  bool useSpecialDeliveryTime = false;
  int32_t targetDeliveryStartTime = 12;
  // Actions leave out anything that happens sooner than this after the player left.
  int32_t minimumInactiveTimeSeconds = 0;
  std::string notificationIdentifier;
  std::string titleLocaId;
  std::string bodyLocaId;

  PLATFORM_RECORD(LocalNotificationActionConfig, notificationAction, settingsGroupName,
                  useSpecialDeliveryTime, targetDeliveryStartTime, minimumInactiveTimeSeconds,
                  notificationIdentifier, titleLocaId, bodyLocaId)
};

class ILocalNotificationsHook {
 public:
  virtual ~ILocalNotificationsHook() = default;
  // The config of the action whose concrete type is `actionType`, or null.
  virtual const LocalNotificationActionConfig* GetConfig(const std::type_info& /*actionType*/) const {
    return nullptr;
  }
  // Schedules the config's notification; unless told otherwise, a time at night moves to the safe hours.
  virtual void SendNotification(const LocalNotificationActionConfig& /*config*/,
                                const platform::DateTimeOffset& /*deliveryTime*/, bool /*ignoreSafeHours*/) {}
};

class ANotificationAction : public INotificationAction {
 public:
  void Dispose() override;

 protected:
  // The config of this object's concrete type, asked for once and kept (also when there is none) until
  // Dispose.
  const LocalNotificationActionConfig* ActionConfig();
  virtual void OnDispose() {}

 private:
  std::optional<const LocalNotificationActionConfig*> actionConfig_;
};

}  // namespace hollin
