#include "economy/ads/ads_manager.h"

#include <utility>

#include "frame/log/log.h"
#include "platform/engine/player_prefs.h"

namespace hollin {

AdsManager::AdsManager(std::shared_ptr<IAdsProvider> provider) : adsProvider_(std::move(provider)) {
  if (!adsProvider_) return;
  adsProvider_->Init();
  adsProvider_->CollectSensitiveData(CollectSensitiveData());
  availabilityHandler_ =
      IAdsProvider::AvailabilityEvent::Handler::From(this, &AdsManager::OnProviderAvailabilityChanged);
  adsProvider_->AddRewardedVideoAvailabilityChanged(availabilityHandler_);
}

AdsManager::~AdsManager() {
  Dispose();
}

bool AdsManager::CollectSensitiveData() {
  return platform::PlayerPrefs::GetInt(COLLECT_SENSITIVE_DATA_PLAYER_PREFS_KEY, 1) == 1;
}

void AdsManager::StoreCollectSensitiveData(bool value) {
  platform::PlayerPrefs::SetInt(COLLECT_SENSITIVE_DATA_PLAYER_PREFS_KEY, value ? 1 : 0);
  // On the disk now, not at the next pause: a crash must not give back a consent the player withdrew.
  platform::PlayerPrefs::Save();
}

void AdsManager::SetCollectSensitiveData(bool value) {
  StoreCollectSensitiveData(value);
  if (adsProvider_) adsProvider_->CollectSensitiveData(value);
}

void AdsManager::OnProviderAvailabilityChanged(const RewardedVideoData& data) {
  OnRewardedVideoAvailabilityChanged.Invoke(data);
}

platform::async::Task<AdShowResult> AdsManager::ShowRewarded(std::string placement) {
  if (!adsProvider_) {
    Log::Error("Can't show rewarded video - AdsManager is not initialized.");
    co_return AdShowResult(std::move(placement), RewardedVideoStatus::Failed);
  }
  // The provider stays alive for the show even if the manager is disposed meanwhile.
  std::shared_ptr<IAdsProvider> provider = adsProvider_;
  OnRewardedVideoStatusChanged.Invoke(placement, RewardedVideoStatus::None);
  AdShowResult result = co_await provider->ShowRewarded(placement);
  OnRewardedVideoStatusChanged.Invoke(placement, result.Result);
  co_return result;
}

AdAvailability AdsManager::GetRewardedAvailability(const std::string& placement) const {
  if (!adsProvider_) {
    Log::Error("Can't check rewarded video availability - AdsManager is not initialized.");
    return AdAvailability::NotAvailable;
  }
  return adsProvider_->GetRewardedAvailability(placement);
}

AdPlacementData AdsManager::GetPlacementData(const std::string& placement) const {
  if (!adsProvider_) {
    Log::Error("Can't get placement data - AdsManager is not initialized.");
    return {};
  }
  return adsProvider_->GetPlacementData(placement);
}

void AdsManager::Dispose() {
  if (!adsProvider_) return;
  std::shared_ptr<IAdsProvider> provider = std::move(adsProvider_);
  provider->RemoveRewardedVideoAvailabilityChanged(availabilityHandler_);
  provider->Dispose();
}

}  // namespace hollin
