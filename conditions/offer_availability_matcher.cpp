/*
 * Combines a feature switch, the state of the store and a vendor lookup into one answer. One event
 * from each of the three sources is watched while the matcher runs. Their handlers carry no result
 * of their own: they lead back to Matches, which reads all three sources again.
 */
#include "conditions/offer_availability_matcher.h"

#include "conditions/matcher_record_json.h"
#include "frame/features/feature_service.h"

namespace hollin {

bool OfferAvailabilityMatcher::Matches() {
  FeatureService* features = features_.Get();
  IInAppPurchaseServiceHook* store = store_.Get();
  IVendorsHook* vendors = vendors_.Get();
  // A missing service means "not available", not an error, and this check guards the dereferences
  // below.
  if (features == nullptr || store == nullptr || vendors == nullptr) return false;
  if (!features->IsFeatureEnabled(SHOP_FEATURE) || !store->Initialized()) return false;
  for (const std::string& id : vendorIds) {
    if (vendors->HasVendor(id, vendorContext)) return true;
  }
  return false;
}

void OfferAvailabilityMatcher::Initialize() {
  store_.Watch(&IInAppPurchaseServiceHook::OnInitializeSuccess, this, &OfferAvailabilityMatcher::OnChanged);
  vendors_.Watch(&IVendorsHook::OnNewOffersAvailable, this, &OfferAvailabilityMatcher::OnChanged);
  features_.Watch(&FeatureService::OnFeatureStateChanged, this,
                  &OfferAvailabilityMatcher::OnFeatureStateChanged);
}

// Each Unwatch repeats the event, object and method of its Watch in Initialize, so the two lists
// must be changed together.
void OfferAvailabilityMatcher::Deinitialize() {
  store_.Unwatch(&IInAppPurchaseServiceHook::OnInitializeSuccess, this, &OfferAvailabilityMatcher::OnChanged);
  vendors_.Unwatch(&IVendorsHook::OnNewOffersAvailable, this, &OfferAvailabilityMatcher::OnChanged);
  features_.Unwatch(&FeatureService::OnFeatureStateChanged, this,
                    &OfferAvailabilityMatcher::OnFeatureStateChanged);
}

void OfferAvailabilityMatcher::CleanupReferences() {
  features_.Reset();
  store_.Reset();
  vendors_.Reset();
}

void OfferAvailabilityMatcher::OnChanged() {
  ReactToNewEvaluationResult(Matches());
}

void OfferAvailabilityMatcher::OnFeatureStateChanged(const std::string& feature, bool /*enabled*/) {
  // Other features are dropped without an evaluation. The new state is ignored, because the switch
  // is only one of several requirements and Matches reads it again.
  if (feature == SHOP_FEATURE) OnChanged();
}

template class AGameMatcher<OfferAvailabilityMatcher>;

}  // namespace hollin
