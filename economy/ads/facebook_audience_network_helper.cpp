/*
 * Hands the second ad network one fixed data-processing option, keeping no state here.
 */
#include "economy/ads/facebook_audience_network_helper.h"

#include "platform/sdk/rewarded_sdk.h"

namespace hollin {

void FacebookAudienceNetworkHelper::Initialize() {
  platform::sdk::SecondNetwork::SetDataProcessingOptions({"LDU"}, 0, 0);
}

}  // namespace hollin
