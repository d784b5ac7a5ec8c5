#pragma once
// The HUD's in-game notification list: its change event and its update with the notification
// settings. Installed with Hook<IInGameNotificationsHook>::Set by the in-game notifications once they
// exist; until then nothing changes and there is nothing to update.

#include "platform/engine/event.h"

namespace hollin {

class CommandQueue;

class IInGameNotificationsHook {
 public:
  using ChangedHandler = platform::Event<>::Handler;

  virtual ~IInGameNotificationsHook() = default;
  virtual void AddChangedListener(const ChangedHandler& /*handler*/) {}
  virtual void RemoveChangedListener(const ChangedHandler& /*handler*/) {}
  virtual void QueueUpdateInGameNotifications(CommandQueue& /*queue*/) {}
};

}  // namespace hollin
