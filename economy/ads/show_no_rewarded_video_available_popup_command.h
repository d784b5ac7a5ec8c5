#pragma once
// The shared popup of a feature whose rewarded video is not available: the generic error title, the
// explanation and one OK button that runs the close action after the popup has closed.

#include <functional>
#include <string>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ShowNoRewardedVideoAvailablePopupCommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "generic_error_handling_title";
  static constexpr const char* CONTENT_KEY = "no_rewarded_video_available_message";
  static constexpr const char* OKAY_KEY = "generic_okay";

  explicit ShowNoRewardedVideoAvailablePopupCommand(std::function<void()> closeAction);
  void Execute() override;

  // The popup both ads popups open, with `contentKey` as its text.
  static void OpenAdsPopup(const std::string& contentKey, std::function<void()> closeAction);

 private:
  std::function<void()> closeAction_;
};

}  // namespace hollin
