#pragma once
// Prices merge items from the item pricing config: an item's value in any currency (from its family
// and tier), the conversion of a value between currencies and the coins a sold item gives. The
// formulas run in single precision and round halves to even, as the designers' tables do.

#include <string>
#include <unordered_set>

#include "economy/currency/currency_type.h"

namespace hollin {

class IItemConfig;
class ItemPricingConfig;
struct ItemPriceConfig;

class ItemPricing {
 public:
  // The config outlives this object.
  explicit ItemPricing(const ItemPricingConfig& config) : config_(config) {}

  const ItemPricingConfig& Config() const { return config_; }

  // The value of one unit of the currency: 1 when it is not listed, and 1 with a logged error when it
  // is listed without a ratio.
  float GetValueForCurrency(CurrencyType type) const;
  // The family's price settings; null when it has none.
  const ItemPriceConfig* GetItemPriceConfigForFamily(const std::string& family) const;

  // At least 1, a multiple of the family's multipleOf.
  int GetItemValue(const std::string& family, int tier, CurrencyType type) const;
  int GetItemValue(const IItemConfig& item, CurrencyType type) const;
  int ConvertCurrency(int value, CurrencyType from, CurrencyType to) const;
  // 0 below the family's lowest sellable tier, then 1, 2, 4, ...
  int GetItemSellCoinsPrice(int tier, const std::string& family) const;

 private:
  const ItemPricingConfig& config_;
  // Currencies already logged as missing a ratio, so a price read every frame logs once.
  mutable std::unordered_set<int> loggedMissingRatios_;
};

}  // namespace hollin
