/*
 * Holds no flag values in memory: queries read the preference store, and the only state here is
 * the list of consumers. Changes are stored, saved and then announced, so a consumer that calls
 * CheckFlag while being told already reads the new value.
 */
#include "ui/notifications/notification_flag_service.h"

#include <algorithm>

#include "platform/engine/player_prefs.h"

namespace hollin {

namespace {
constexpr int FLAG_SET = 1;
}

bool NotificationFlagService::CheckFlag(std::string_view flag) const {
  return platform::PlayerPrefs::GetInt(flag, 0) == FLAG_SET;
}

void NotificationFlagService::SetFlag(std::string_view flag) {
  if (CheckFlag(flag)) return;
  platform::PlayerPrefs::SetInt(flag, FLAG_SET);
  platform::PlayerPrefs::Save();
  Notify(flag, true);
}

void NotificationFlagService::ClearFlag(std::string_view flag) {
  if (!CheckFlag(flag)) return;
  platform::PlayerPrefs::DeleteKey(flag);
  platform::PlayerPrefs::Save();
  Notify(flag, false);
}

void NotificationFlagService::ForceUpdateConsumers(std::string_view flag) {
  Notify(flag, CheckFlag(flag));
}

void NotificationFlagService::RegisterConsumer(INotificationConsumer& consumer) {
  if (std::find(consumers.begin(), consumers.end(), &consumer) == consumers.end())
    consumers.push_back(&consumer);
}

void NotificationFlagService::DeregisterListener(INotificationConsumer& consumer) {
  std::erase(consumers, &consumer);
}

void NotificationFlagService::Dispose() {
  // Emptying the list also ends a notification in progress, because the rest of its copy is no
  // longer found here.
  consumers.clear();
  AbstractService::Dispose();
}

void NotificationFlagService::Notify(std::string_view flag, bool value) {
  // A consumer may deregister another (or itself, by closing its view) while being told: walk a copy and
  // skip whoever has left meanwhile.
  const std::vector<INotificationConsumer*> snapshot = consumers;
  // With A, B and C registered and A deregistering B, C is still told. A consumer registered
  // meanwhile waits for the next change.
  for (INotificationConsumer* consumer : snapshot) {
    if (std::find(consumers.begin(), consumers.end(), consumer) == consumers.end()) continue;
    consumer->OnNotificationFlagChanged(flag, value);
  }
}

}  // namespace hollin
