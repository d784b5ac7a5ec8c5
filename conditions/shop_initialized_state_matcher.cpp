/*
 * Tells whether the in-app purchase store is ready, reading that from the store on each call
 * instead of keeping a copy. Both outcomes of the store's start-up are watched, and either one
 * leads to a fresh Matches whose answer goes to ReactToNewEvaluationResult.
 */
#include "conditions/shop_initialized_state_matcher.h"

#include "conditions/matcher_record_json.h"

namespace hollin {

bool ShopInitializedStateMatcher::Matches() {
  IInAppPurchaseServiceHook* store = store_.Get();
  // A missing store gives false, so IsPersistentState, which returns this answer, does not call it
  // final.
  return store != nullptr && store->Initialized();
}

void ShopInitializedStateMatcher::Initialize() {
  store_.Watch(&IInAppPurchaseServiceHook::OnInitializeSuccess, this,
               &ShopInitializedStateMatcher::OnInitializeSuccess);
  store_.Watch(&IInAppPurchaseServiceHook::OnInitializeFail, this,
               &ShopInitializedStateMatcher::OnInitializeFail);
}

void ShopInitializedStateMatcher::Deinitialize() {
  store_.Unwatch(&IInAppPurchaseServiceHook::OnInitializeSuccess, this,
                 &ShopInitializedStateMatcher::OnInitializeSuccess);
  store_.Unwatch(&IInAppPurchaseServiceHook::OnInitializeFail, this,
                 &ShopInitializedStateMatcher::OnInitializeFail);
}

void ShopInitializedStateMatcher::OnInitializeSuccess() {
  ReactToNewEvaluationResult(Matches());
}

// The details of the failure are not used: Initialized decides the answer, not the kind of event.
void ShopInitializedStateMatcher::OnInitializeFail(const std::string& /*productId*/,
                                                   const std::string& /*reason*/) {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<ShopInitializedStateMatcher>;

}  // namespace hollin
