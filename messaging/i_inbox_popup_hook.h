#pragma once
// Makes the inbox popup for an entry that did not come through the inbox (the welcome-back gift). Reached
// through Hook<IInboxPopupHook>; the inbox installs it. Until then there is no popup: null.
//
// The command it makes is a gameplay interruption of priority 7 for the World state only. It shows the
// entry's localized title and body, and when closed books the entry's rewards with the action tag, an
// amount below 1 booking nothing (the currency service refuses an Add of 0), then raises OnFinished.

#include <memory>
#include <string>

#include "frame/commands/i_gameplay_interrupt_command.h"
#include "messaging/inbox_data_entry.h"

namespace hollin {

class IInboxPopupHook {
 public:
  static constexpr int SHOW_INBOX_POPUP_PRIORITY = 7;

  virtual ~IInboxPopupHook() = default;
  virtual std::shared_ptr<IGameplayInterruptCommand> CreateShowInboxPopupCommand(
      const InboxDataEntry& /*entry*/, const std::string& /*actionTag*/) {
    return nullptr;
  }
};

}  // namespace hollin
