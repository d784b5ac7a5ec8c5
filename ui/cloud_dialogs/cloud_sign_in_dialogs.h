#pragma once
// The UI's side of FirebaseService::ShowSignInDialog and ShowSignOutConfigDialog: loads the dialog's
// scene when needed, shows it and completes when it closes. Installed by the UI service while it runs.

#include "platform/async/task.h"
#include "save/firebase/cloud_sign_in_dialog_hook.h"

namespace hollin {

class CloudSignInDialogs final : public ICloudSignInDialogHook {
 public:
  platform::async::Task<> ShowSignInDialog() override;
  platform::async::Task<> ShowSignOutConfigDialog() override;
};

}  // namespace hollin
