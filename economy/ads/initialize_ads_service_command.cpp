#include "economy/ads/initialize_ads_service_command.h"

#include "economy/ads/ads_service.h"
#include "frame/services/register_service_command.h"

namespace hollin {

platform::async::Task<> InitializeAdsServiceCommand::Execute(platform::async::CancellationToken token) {
  co_await RegisterServiceCommand<AdsService>().Execute(token);
  (void)AdsService::Get();
}

}  // namespace hollin
