#pragma once
// What the energy purchases share: where bought energy flies from, the "itempurchase" event, and the
// network's reward of a video placement.

#include <string>
#include <string_view>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

// The HUD's screen centre; empty while the HUD is not loaded.
platform::Ptr<platform::Transform> HudScreenCentre();

void TrackItemPurchase(std::string_view shopItemId, int amountSpent, std::string_view currencyType,
                       std::string_view itemGained, int amountGained);

// The reward the ad network configured for the placement; empty without an initialised ads service.
AdPlacementData EnergyPlacementData(const std::string& placement);

}  // namespace hollin
