#pragma once
// The HUD's in-game notification list: its change event and its update with the notification
// settings, and whether one notification is on its cooldown. Installed with
// Hook<IInGameNotificationsHook>::Set by the in-game notifications once they exist; until then nothing
// changes, there is nothing to update and nothing is on cooldown.

#include "platform/engine/event.h"

namespace hollin {

class CommandQueue;
class InGameNotificationConfig;

class IInGameNotificationsHook {
 public:
  using ChangedHandler = platform::Event<>::Handler;

  virtual ~IInGameNotificationsHook() = default;
  virtual void AddChangedListener(const ChangedHandler& /*handler*/) {}
  virtual void RemoveChangedListener(const ChangedHandler& /*handler*/) {}
  virtual void QueueUpdateInGameNotifications(CommandQueue& /*queue*/) {}
  // Its saved entry exists and now is before the entry's cooldown end.
  virtual bool IsOnCoolDown(const InGameNotificationConfig* /*config*/) const { return false; }
};

}  // namespace hollin
