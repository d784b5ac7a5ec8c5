#pragma once
// The cloud sign-in and sign-out dialogs belong to the UI, which is built later. It installs itself with
// Hook<ICloudSignInDialogHook>::Set; until then both dialogs close at once, and nothing changes. The
// dialog's buttons sign in through FirebaseService::SignInWithProvider and out through SignOut.

#include "platform/async/task.h"

namespace hollin {

class ICloudSignInDialogHook {
 public:
  virtual ~ICloudSignInDialogHook() = default;
  // Complete when the dialog is closed.
  virtual platform::async::Task<> ShowSignInDialog() { return {}; }
  virtual platform::async::Task<> ShowSignOutConfigDialog() { return {}; }
};

}  // namespace hollin
