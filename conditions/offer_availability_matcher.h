#pragma once
// Holds when the shop is switched on, the store has initialised and one of `vendorIds` has a vendor
// for `vendorContext`; never for an empty list. Looks again when the store initialises, when vendors
// come with new offers and when the shop is switched on or off.

#include <string>
#include <vector>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"
#include "shop/i_in_app_purchase_service_hook.h"
#include "shop/i_vendors_hook.h"
#include "shop/vendor_context.h"

namespace hollin {

class FeatureService;

class OfferAvailabilityMatcher final : public AGameMatcher<OfferAvailabilityMatcher>,
                                       public IGameDataMatcher {
 public:
  static constexpr const char* SHOP_FEATURE = "Shop";

  OfferAvailabilityMatcher() = default;
  OfferAvailabilityMatcher(const OfferAvailabilityMatcher&) = default;
  ~OfferAvailabilityMatcher() override { ReleaseWatching(); }

  std::vector<std::string> vendorIds;
  VendorContext vendorContext = VendorContext::Shop;
  PLATFORM_RECORD(OfferAvailabilityMatcher, vendorIds, vendorContext)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;

 private:
  void OnChanged();
  void OnFeatureStateChanged(const std::string& feature, bool enabled);

  MatcherService<FeatureService> features_;
  MatcherHook<IInAppPurchaseServiceHook> store_;
  MatcherHook<IVendorsHook> vendors_;
};

}  // namespace hollin
