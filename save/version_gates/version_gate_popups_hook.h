#pragma once
// The popups of the version gates belong to the UI's generic popups, which are built later. The UI installs
// itself with Hook<IVersionGatePopupsHook>::Set; until then each popup closes at once.

#include <string>

#include "platform/async/task.h"

namespace hollin {

class IVersionGatePopupsHook {
 public:
  virtual ~IVersionGatePopupsHook() = default;
  // The patch notes popup with these text keys; completes when it is closed.
  virtual platform::async::Task<> ShowPatchNotes(std::string /*titleKey*/, std::string /*descriptionKey*/) {
    return {};
  }
  // The soft-update popup; true when the player chose to update.
  virtual platform::async::Task<bool> ShowSoftUpdateAvailable() {
    return platform::async::Task<bool>::FromResult(false);
  }
  // The "Device not supported" popup (UI state PopupDefault); completes when it is closed.
  virtual platform::async::Task<> ShowDeviceNotSupported() { return {}; }
};

}  // namespace hollin
