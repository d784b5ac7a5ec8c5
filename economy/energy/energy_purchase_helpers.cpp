/*
 * Small stateless functions for energy purchases that reach the HUD, the tracking hook and the ads
 * service. The two lookups return an empty value when something on the way is not there, so
 * callers need no checks of their own before calling.
 */
#include "economy/energy/energy_purchase_helpers.h"

#include "economy/ads/ads_service.h"
#include "frame/hooks/frame_hooks.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {

// Both the controller and its view can be null, so each is checked before the next step.
// EnergyService::Add accepts the empty pointer as a gain without a starting point.
platform::Ptr<platform::Transform> HudScreenCentre() {
  GameUiSceneController* hud = GameUiSceneController::Get();
  GameUiSceneView* view = hud != nullptr ? hud->View() : nullptr;
  return view != nullptr ? view->screenCenter : platform::Ptr<platform::Transform>{};
}

// The event's values are all text, so the numbers are converted and the views are copied into
// strings of their own.
void TrackItemPurchase(std::string_view shopItemId, int amountSpent, std::string_view currencyType,
                       std::string_view itemGained, int amountGained) {
  Hook<ITrackingHook>::Get().TrackEvent("itempurchase",
                                        {{"shopitemid", std::string(shopItemId)},
                                         {"amountspent", std::to_string(amountSpent)},
                                         {"purchasemode", "app"},
                                         {"currencytype", std::string(currencyType)},
                                         {"itemidgained1", std::string(itemGained)},
                                         {"itemamountgained1", std::to_string(amountGained)}});
}

AdPlacementData EnergyPlacementData(const std::string& placement) {
  const AdsService* ads = AdsService::TryGet();
  const AdsManager* manager = ads != nullptr ? ads->GetAdsManager() : nullptr;
  // The manager is asked for placement data only once it reports itself initialized; until then
  // the caller gets a default AdPlacementData.
  return manager != nullptr && manager->IsInitialized() ? manager->GetPlacementData(placement)
                                                        : AdPlacementData{};
}

}  // namespace hollin
