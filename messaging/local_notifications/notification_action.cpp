/*
 * Fetches an action's config through the hook on first use; the optional tells a lookup not yet
 * made from one that found null.
 */
#include "messaging/local_notifications/notification_action.h"

#include "frame/hooks/frame_hooks.h"

namespace hollin {

void ANotificationAction::Dispose() {
  actionConfig_.reset();
  OnDispose();
}

const LocalNotificationActionConfig* ANotificationAction::ActionConfig() {
  if (!actionConfig_) actionConfig_ = Hook<ILocalNotificationsHook>::Get().GetConfig(typeid(*this));
  return *actionConfig_;
}

}  // namespace hollin
