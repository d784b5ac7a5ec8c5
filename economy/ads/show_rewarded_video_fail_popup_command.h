#pragma once
// The shared popup of a rewarded video that ended without its reward: why, by the show's result, and
// one OK button that runs the close action after the popup has closed.

#include <functional>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "frame/commands/a_sync_command.h"

namespace hollin {

class ShowRewardedVideoFailPopupCommand final : public ASyncCommand {
 public:
  static constexpr const char* SKIPPED_KEY = "rewarded_video_skipped_message";
  static constexpr const char* FAILED_KEY = "rewarded_video_failed_message";
  static constexpr const char* OTHER_KEY = "generic_error_handling_subtitle";

  ShowRewardedVideoFailPopupCommand(AdShowResult showResult, std::function<void()> closeAction);
  void Execute() override;

 private:
  AdShowResult showResult_;
  std::function<void()> closeAction_;
};

}  // namespace hollin
