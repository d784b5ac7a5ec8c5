/*
 * Keeps the config's derived fields in step with its edited ones, using the same ItemPricing code
 * that computes real prices.
 */
#include "economy/pricing/item_pricing_config.h"

#include "economy/pricing/item_pricing.h"
#include "platform/engine/text/format.h"

namespace hollin {

void ItemPricingConfig::CurrencyListChanged() {
  currency.resize(ratio.size(), CurrencyType::Invalid);
}

void ItemPricingConfig::OnValidate() {
  // Reads this very config by reference; the loop writes only PriceForT0, which no price depends
  // on, so the order of families does not matter.
  const ItemPricing pricing(*this);
  for (ItemPriceConfig& price : prices) {
    price.PriceForT0 = platform::Format("sc: {0} | hc: {1}",
                                        pricing.GetItemValue(price.family, 0, CurrencyType::SoftCurrency),
                                        pricing.GetItemValue(price.family, 0, CurrencyType::HardCurrency));
  }
}

}  // namespace hollin
