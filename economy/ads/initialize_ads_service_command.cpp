/*
 * Brings the ads service up, then gives it a provider suited to where the game runs. The service
 * comes first because the provider is built on the limits that the service owns, and both kinds of
 * provider keep a reference to them.
 */
#include "economy/ads/initialize_ads_service_command.h"

#include <memory>
#include <string>

#include "economy/ads/ads_service.h"
#include "economy/ads/editor_ads_mock_provider.h"
#include "economy/ads/iron_source_ads_provider.h"
#include "economy/ads/iron_source_app_key.h"
#include "frame/services/register_service_command.h"
#include "platform/engine/application.h"
#include "save/firebase/firebase_service.h"

namespace hollin {

platform::async::Task<> InitializeAdsServiceCommand::Execute(platform::async::CancellationToken token) {
  co_await RegisterServiceCommand<AdsService>().Execute(token);
  AdsService& ads = AdsService::Get();
  LimitedAdsManager& limits = *ads.GetLimitedAdsManager();
  std::shared_ptr<IAdsProvider> provider;
  if (platform::Application::isEditor()) {
    provider = std::make_shared<EditorAdsMockProvider>(limits);
  } else {
    std::string userId;
    // A missing Firebase service or user id does not stop the step; the provider is then built
    // without one.
    if (FirebaseService* firebase = FirebaseService::TryGet()) userId = firebase->GetUserId().value_or("");
    provider = std::make_shared<IronSourceAdsProvider>(IronSourceAppKey(), std::move(userId), limits);
  }
  ads.Initialize(std::move(provider));
}

}  // namespace hollin
