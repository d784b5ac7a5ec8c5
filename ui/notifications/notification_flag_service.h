#pragma once
// Badge flags that survive restarts: named keys in the device's preference store (not in the save),
// where only a stored 1 counts as set and a cleared flag is deleted.
//
// SetFlag and ClearFlag act only on a change: they write the store, save it at once (a badge must not
// come back or vanish after a crash) and tell every registered consumer. A value other than 1 counts as
// clear: SetFlag overwrites it, ClearFlag leaves it alone. Consumers are not owned; a view registers
// while it lives and deregisters before it goes.

#include <string_view>
#include <vector>

#include "frame/services/abstract_service.h"

namespace hollin {

class NotificationFlagService : public AbstractService<NotificationFlagService> {
 public:
  static constexpr std::string_view DAILY_MISSION_REFRESHED_NOTIFICATION =
      "DailyMissionRefreshedNotification";
  static constexpr std::string_view PIGGY_BANK_NOTIFICATION = "PiggyBankNotification";
  static constexpr std::string_view LANDMARK_UPGRADE_AVAILABLE_NOTIFICATION =
      "LandmarkUpgradeAvailableNotification";

  class INotificationConsumer {
   public:
    virtual ~INotificationConsumer() = default;
    virtual void OnNotificationFlagChanged(std::string_view flag, bool value) = 0;
  };

  bool CheckFlag(std::string_view flag) const;
  void SetFlag(std::string_view flag);
  void ClearFlag(std::string_view flag);
  // Tells every consumer the flag's current value, changed or not.
  void ForceUpdateConsumers(std::string_view flag);

  // Registering twice keeps one entry.
  void RegisterConsumer(INotificationConsumer& consumer);
  void DeregisterListener(INotificationConsumer& consumer);

  void Dispose() override;

 private:
  void Notify(std::string_view flag, bool value);

  std::vector<INotificationConsumer*> consumers;
};

}  // namespace hollin
