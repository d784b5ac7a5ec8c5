#pragma once
// The popups lower layers ask for: the frame's error popup and the version gates' popups. Each version
// gate popup completes when it is closed, also when another popup replaces it.

#include "frame/hooks/frame_hooks.h"
#include "save/version_gates/version_gate_popups_hook.h"

namespace hollin {

class PopupHooks final : public IErrorPopupHook, public IVersionGatePopupsHook {
 public:
  static constexpr std::string_view STORAGE_WRITE_ERROR_KEY = "error_storage_write";
  static constexpr std::string_view SOFT_UPDATE_TITLE_KEY = "soft_update_popup_title";
  static constexpr std::string_view SOFT_UPDATE_CONTENT_KEY = "soft_update_popup_content";
  static constexpr std::string_view DEVICE_NOT_SUPPORTED_TITLE_KEY = "device_not_supported_popup_title";
  static constexpr std::string_view DEVICE_NOT_SUPPORTED_CONTENT_KEY = "device_not_supported_popup_content";

  void ShowStorageWriteError() override;
  platform::async::Task<> ShowPatchNotes(std::string titleKey, std::string descriptionKey) override;
  platform::async::Task<bool> ShowSoftUpdateAvailable() override;
  platform::async::Task<> ShowDeviceNotSupported() override;
};

}  // namespace hollin
