#pragma once
// The store as the rest of the game reaches it, through Hook<IInAppPurchaseServiceHook>. Until the shop's
// purchase service installs itself the store is never initialised and refuses every purchase.
//
// Every outcome event carries the product id, so a caller answers only its own product. A purchase the
// store refuses to start raises OnPurchaseFail at once ("PurchasingUnavailable" while not initialised,
// "ProductUnavailable" for a product it does not know), so no caller waits for an answer that never comes.

#include <string>

#include "platform/engine/event.h"

namespace hollin {

struct LocalizedPrice {
  double price = 0;
  std::string text;
};

class IInAppPurchaseServiceHook {
 public:
  static constexpr const char* PURCHASING_UNAVAILABLE = "PurchasingUnavailable";
  static constexpr const char* PRODUCT_UNAVAILABLE = "ProductUnavailable";

  virtual ~IInAppPurchaseServiceHook() = default;

  virtual bool Initialized() const { return false; }
  virtual void BuyProductID(const std::string& productId) {
    OnPurchaseFail.Invoke(productId, PURCHASING_UNAVAILABLE);
  }
  // Once the purchase's content has been granted.
  virtual void ConfirmPendingPurchase(const std::string& /*productId*/) {}
  virtual LocalizedPrice GetLocalizedPrice(const std::string& /*productId*/) const { return {}; }

  // (product id, sandbox)
  platform::Event<const std::string&, bool> OnPurchasePassed;
  // (product id, reason)
  platform::Event<const std::string&, const std::string&> OnPurchaseFail;
  platform::Event<> OnInitializeSuccess;
  // (product id, reason)
  platform::Event<const std::string&, const std::string&> OnInitializeFail;
};

}  // namespace hollin
