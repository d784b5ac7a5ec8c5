#pragma once
// The front end every rewarded-video feature calls. Without a provider it answers NotAvailable and
// Failed and logs why; with one it initialises the provider, passes the player's consent on and
// re-raises the provider's availability events. A show raises the status event twice, None at the
// start and then the outcome; a show that throws raises only the first. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "economy/ads/i_ads_provider.h"
#include "platform/engine/event.h"

namespace hollin {

class AdsManager {
 public:
  // An int preference: 1 allows personalised ads; a missing key counts as 1.
  static constexpr std::string_view COLLECT_SENSITIVE_DATA_PLAYER_PREFS_KEY =
      "AdsService_CollectSensitiveData";

  AdsManager() = default;
  explicit AdsManager(std::shared_ptr<IAdsProvider> provider);
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;
  ~AdsManager();

  bool IsInitialized() const { return adsProvider_ != nullptr; }
  IAdsProvider* AdsProvider() const { return adsProvider_.get(); }

  // The stored consent; readable without a manager.
  static bool CollectSensitiveData();
  // Stores 1 or 0 and saves the preferences; a provider made later is given it.
  static void StoreCollectSensitiveData(bool value);
  // Stores it and tells the provider at once.
  void SetCollectSensitiveData(bool value);

  platform::async::Task<AdShowResult> ShowRewarded(std::string placement);
  AdAvailability GetRewardedAvailability(const std::string& placement) const;
  AdPlacementData GetPlacementData(const std::string& placement) const;

  void Dispose();

  IAdsProvider::AvailabilityEvent OnRewardedVideoAvailabilityChanged;
  platform::Event<const std::string&, RewardedVideoStatus> OnRewardedVideoStatusChanged;

 private:
  void OnProviderAvailabilityChanged(const RewardedVideoData& data);

  std::shared_ptr<IAdsProvider> adsProvider_;
  IAdsProvider::AvailabilityEvent::Handler availabilityHandler_;
};

}  // namespace hollin
