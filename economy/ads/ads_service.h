#pragma once
// Owns the rewarded-video front end and the per-placement limits for the run. Start builds the limits
// from the LimitedAdsConfig asset, the saved "limitedAdsData" and the document's creation time, and
// installs the ads hooks of game code; Initialize (run by InitializeAdsServiceCommand) hands it the
// provider. Listeners the hooks are given before that are kept and hear every later availability.
// Until Initialize the hooks answer "no video"; afterwards they answer through the AdsManager.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "economy/ads/ads_manager.h"
#include "economy/ads/i_ads_provider.h"
#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/ads/i_rewarded_video_status_hook.h"
#include "economy/ads/limited_ads_config.h"
#include "economy/ads/limited_ads_data.h"
#include "economy/ads/limited_ads_manager.h"
#include "frame/services/abstract_service.h"

namespace hollin {

class AdsService final : public AbstractService<AdsService>,
                         public IRewardedVideoAvailabilityHook,
                         public IRewardedVideoStatusHook {
 public:
  static constexpr const char* SAVE_KEY = "limitedAdsData";
  static constexpr const char* REWARDED_VIDEOS_WATCHED_STATISTIC = "rewardedVideosWatched";

  AdsService();
  ~AdsService() override;

  platform::async::Task<> Start() override;
  void Initialize(std::shared_ptr<IAdsProvider> provider);
  void Dispose() override;

  // Null before Initialize.
  AdsManager* GetAdsManager() const { return adsManager_.get(); }
  // Null before Start.
  LimitedAdsManager* GetLimitedAdsManager() const { return limitedAdsManager_.get(); }

  // IRewardedVideoAvailabilityHook
  std::size_t AddAvailabilityListener(IRewardedVideoAvailabilityHook::Listener listener) override;
  void RemoveAvailabilityListener(std::size_t id) override;
  AdAvailability GetRewardedAvailability(const std::string& placement) const override;
  platform::async::Task<AdShowResult> ShowRewarded(const std::string& placement) override;
  void ShowRewardedVideoFailPopup(RewardedVideoStatus result, std::function<void()> onClose) override;

  // IRewardedVideoStatusHook
  std::size_t AddStatusListener(IRewardedVideoStatusHook::Listener listener) override;
  void RemoveStatusListener(std::size_t id) override;

 private:
  void OnAvailabilityChanged(const RewardedVideoData& data);
  void OnStatusChanged(const std::string& placement, RewardedVideoStatus status);

  // Used when the game runs without a config service or a save (tests of other parts).
  LimitedAdsConfig defaultConfig_;
  LimitedAdsData unsavedData_;
  std::unique_ptr<LimitedAdsManager> limitedAdsManager_;
  std::unique_ptr<AdsManager> adsManager_;
  std::size_t nextListenerId_ = 1;
  std::map<std::size_t, IRewardedVideoAvailabilityHook::Listener> availabilityListeners_;
  std::map<std::size_t, IRewardedVideoStatusHook::Listener> statusListeners_;
};

}  // namespace hollin
