#include "economy/ads/ads_service.h"

#include <utility>

#include "economy/ads/facebook_audience_network_helper.h"
#include "economy/ads/show_rewarded_video_fail_popup_command.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "messaging/i_statistics_hook.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"

namespace hollin {

AdsService::AdsService() = default;

AdsService::~AdsService() {
  Hook<IRewardedVideoAvailabilityHook>::ResetIf(this);
  Hook<IRewardedVideoStatusHook>::ResetIf(this);
}

platform::async::Task<> AdsService::Start() {
  const ILimitedAdsConfig* config = &defaultConfig_;
  if (ConfigService* configs = ConfigService::TryGet()) config = &configs->Load<LimitedAdsConfig>();
  LimitedAdsData* data = &unsavedData_;
  LimitedAdsPlayerData player;
  if (GameDataService* save = GameDataService::TryGet()) {
    data = &save->RegisterRecord<LimitedAdsData>(SAVE_KEY);
    player.PlayerDataCreationTimestamp = save->Data().dataCreationTimestamp;
  }
  limitedAdsManager_ = std::make_unique<LimitedAdsManager>(*config, *data, player);
  // Before the item services start, which add their listeners then. An implementation installed
  // before the boot (a test's double) keeps its place.
  if (!Hook<IRewardedVideoAvailabilityHook>::IsSet()) Hook<IRewardedVideoAvailabilityHook>::Set(this);
  if (!Hook<IRewardedVideoStatusHook>::IsSet()) Hook<IRewardedVideoStatusHook>::Set(this);
  co_return;
}

void AdsService::Initialize(std::shared_ptr<IAdsProvider> provider) {
  FacebookAudienceNetworkHelper::Initialize();
  if (adsManager_) adsManager_->Dispose();
  adsManager_ = std::make_unique<AdsManager>(std::move(provider));
  adsManager_->OnRewardedVideoAvailabilityChanged.Add(
      IAdsProvider::AvailabilityEvent::Handler::From(this, &AdsService::OnAvailabilityChanged));
  adsManager_->OnRewardedVideoStatusChanged.Add(
      platform::Event<const std::string&, RewardedVideoStatus>::Handler::From(this,
                                                                              &AdsService::OnStatusChanged));
}

void AdsService::Dispose() {
  Hook<IRewardedVideoAvailabilityHook>::ResetIf(this);
  Hook<IRewardedVideoStatusHook>::ResetIf(this);
  if (adsManager_) {
    adsManager_->OnRewardedVideoAvailabilityChanged.Clear();
    adsManager_->OnRewardedVideoStatusChanged.Clear();
    adsManager_->Dispose();
    adsManager_.reset();
  }
  availabilityListeners_.clear();
  statusListeners_.clear();
  AbstractService::Dispose();
}

void AdsService::OnAvailabilityChanged(const RewardedVideoData& data) {
  // A copy: a listener may remove itself.
  const auto listeners = availabilityListeners_;
  for (const auto& [id, listener] : listeners) listener(data);
}

void AdsService::OnStatusChanged(const std::string& placement, RewardedVideoStatus status) {
  if (status == RewardedVideoStatus::Completed)
    Hook<IStatisticsHook>::Get().Increment(REWARDED_VIDEOS_WATCHED_STATISTIC);
  const auto listeners = statusListeners_;
  for (const auto& [id, listener] : listeners) listener(placement, status);
}

std::size_t AdsService::AddAvailabilityListener(IRewardedVideoAvailabilityHook::Listener listener) {
  if (!listener) return 0;
  const std::size_t id = nextListenerId_++;
  availabilityListeners_.emplace(id, std::move(listener));
  return id;
}

void AdsService::RemoveAvailabilityListener(std::size_t id) {
  availabilityListeners_.erase(id);
}

AdAvailability AdsService::GetRewardedAvailability(const std::string& placement) const {
  return adsManager_ ? adsManager_->GetRewardedAvailability(placement) : AdAvailability::NotAvailable;
}

platform::async::Task<AdShowResult> AdsService::ShowRewarded(const std::string& placement) {
  if (!adsManager_)
    return platform::async::Task<AdShowResult>::FromResult({placement, RewardedVideoStatus::Failed});
  return adsManager_->ShowRewarded(placement);
}

void AdsService::ShowRewardedVideoFailPopup(RewardedVideoStatus result, std::function<void()> onClose) {
  ShowRewardedVideoFailPopupCommand(AdShowResult({}, result), std::move(onClose)).Execute();
}

std::size_t AdsService::AddStatusListener(IRewardedVideoStatusHook::Listener listener) {
  if (!listener) return 0;
  const std::size_t id = nextListenerId_++;
  statusListeners_.emplace(id, std::move(listener));
  return id;
}

void AdsService::RemoveStatusListener(std::size_t id) {
  statusListeners_.erase(id);
}

}  // namespace hollin
