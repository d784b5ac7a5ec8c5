#pragma once
// The player support desk as the game reads it: the number of unread support messages and the event
// raised when a message arrives or is read. Reached through Hook<ISupportServiceHook>; until the
// support service installs it there are no messages.

#include "platform/engine/event.h"

namespace hollin {

class ISupportServiceHook {
 public:
  virtual ~ISupportServiceHook() = default;
  virtual int UnreadMessages() const { return 0; }
  platform::Event<> OnSupportMessage;
};

}  // namespace hollin
