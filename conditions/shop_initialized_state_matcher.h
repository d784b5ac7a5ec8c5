#pragma once
// Holds once the store has initialised; a store once initialised stays so for the run, so the answer
// that holds is final. Looks again when the store's initialisation succeeds or fails.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"
#include "shop/i_in_app_purchase_service_hook.h"

namespace hollin {

class ShopInitializedStateMatcher final : public AGameMatcher<ShopInitializedStateMatcher>,
                                          public IPersistentStateMatcher,
                                          public IGameStateMatcher {
 public:
  ShopInitializedStateMatcher() = default;
  ShopInitializedStateMatcher(const ShopInitializedStateMatcher&) = default;
  ~ShopInitializedStateMatcher() override { ReleaseWatching(); }

  PLATFORM_RECORD(ShopInitializedStateMatcher)

  bool Matches() override;
  bool IsPersistentState() override { return Matches(); }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { store_.Reset(); }

 private:
  void OnInitializeSuccess();
  void OnInitializeFail(const std::string& productId, const std::string& reason);

  MatcherHook<IInAppPurchaseServiceHook> store_;
};

}  // namespace hollin
