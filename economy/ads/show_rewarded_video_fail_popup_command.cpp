/*
 * Picks a text key from the show's result and leaves building the popup to the shared
 * OpenAdsPopup.
 */
#include "economy/ads/show_rewarded_video_fail_popup_command.h"

#include <utility>

#include "economy/ads/show_no_rewarded_video_available_popup_command.h"

namespace hollin {

ShowRewardedVideoFailPopupCommand::ShowRewardedVideoFailPopupCommand(AdShowResult showResult,
                                                                     std::function<void()> closeAction)
    : showResult_(std::move(showResult)), closeAction_(std::move(closeAction)) {}

void ShowRewardedVideoFailPopupCommand::Execute() {
  // The fallback for a result that is neither Skipped nor Failed; a Failed show ends with
  // FAILED_KEY, for example.
  const char* key = OTHER_KEY;
  if (showResult_.Result == RewardedVideoStatus::Skipped) key = SKIPPED_KEY;
  if (showResult_.Result == RewardedVideoStatus::Failed) key = FAILED_KEY;
  ShowNoRewardedVideoAvailablePopupCommand::OpenAdsPopup(key, closeAction_);
}

}  // namespace hollin
