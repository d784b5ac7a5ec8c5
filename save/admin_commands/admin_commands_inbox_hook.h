#pragma once
// Where the cloud backend service hands the admin commands it read: the inbox, which is built later.
// Until the inbox installs itself (Hook<IAdminCommandsInboxHook>::Set), the read waits for it.

#include "save/admin_commands/firebase_admin_commands.h"

namespace hollin {

class IAdminCommandsInboxHook {
 public:
  virtual ~IAdminCommandsInboxHook() = default;
  virtual void ProcessAdminCommands(const FirebaseAdminCommands& /*commands*/) {}
};

}  // namespace hollin
