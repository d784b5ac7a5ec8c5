#pragma once
// What the settings screen needs of the local notifications and the support desk, which come later.
// Installed with Hook<ISettingsTabsHook>::Set by their owner; until then there are no notification
// groups (the tab is empty), permission counts as granted, the two tab refreshes do nothing and the
// support desk is absent (its button is not interactable).

#include <string>
#include <vector>

namespace hollin {

class CommandQueue;

// A settings group of the local notification configuration, in configuration order.
struct LocalNotificationSettingsGroup {
  // The device preference the group's switch writes (1 on, the default, or 0).
  std::string settingsGroupId;
  std::string settingsLocaId;
};

class ISettingsTabsHook {
 public:
  virtual ~ISettingsTabsHook() = default;
  virtual std::vector<LocalNotificationSettingsGroup> SettingsGroups() const { return {}; }
  virtual bool IsNotificationPermissionGranted() const { return true; }
  virtual void QueueRefreshNotificationsTab(CommandQueue& /*queue*/) {}
  virtual void QueueRefreshSupportTab(CommandQueue& /*queue*/) {}
  virtual bool HasSupport() const { return false; }
  virtual void QueueOpenSupport(CommandQueue& /*queue*/) {}
};

}  // namespace hollin
