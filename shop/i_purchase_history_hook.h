#pragma once
// The player's purchase history, through Hook<IPurchaseHistoryHook>. Until the shop's history service
// installs itself the history is empty: nobody is a spender and nothing is pending.

#include <cstdint>
#include <optional>
#include <string>

namespace hollin {

struct PurchaseHistoryEntry {
  std::string offerId;
  std::string productId;
  int64_t purchaseTime = 0;
  bool rewarded = false;
};

class IPurchaseHistoryHook {
 public:
  virtual ~IPurchaseHistoryHook() = default;

  virtual void AddPurchase(const std::string& /*offerId*/, const std::string& /*productId*/,
                           int64_t /*purchaseTime*/, bool /*rewarded*/) {}
  // The last entry of the product not yet marked rewarded.
  virtual std::optional<PurchaseHistoryEntry> GetPendingPurchaseByBundleId(
      const std::string& /*productId*/) const {
    return std::nullopt;
  }
  // Marks the last not yet rewarded entry with both ids as rewarded.
  virtual void SetPurchaseRewardCollected(const std::string& /*offerId*/, const std::string& /*productId*/) {}
  // Some entry with a product id has been rewarded.
  virtual bool IsSpender() const { return false; }
};

}  // namespace hollin
