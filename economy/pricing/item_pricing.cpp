/*
 * Computes prices from the config's current lists on each call and caches no result, so a changed
 * config takes effect at the next call. The value and conversion formulas both start from
 * GetValueForCurrency and pass through ClampToInt, which keeps extreme settings from producing an
 * undefined conversion. Sell prices use neither and depend only on tiers.
 */
#include "economy/pricing/item_pricing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "economy/pricing/item_pricing_config.h"
#include "frame/log/log.h"
#include "merge_engine/configs/item_config.h"

namespace hollin {

namespace {

// The largest float below 2^31: converting anything above it to int is undefined.
constexpr float INT_LIMIT = 2147483520.0f;

// NaN has to be caught first, because clamp would hand it through to the cast.
int ClampToInt(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -INT_LIMIT, INT_LIMIT));
}

}  // namespace

float ItemPricing::GetValueForCurrency(CurrencyType type) const {
  const auto it = std::find(config_.currency.begin(), config_.currency.end(), type);
  if (it == config_.currency.end()) return 1;
  const auto index = static_cast<size_t>(it - config_.currency.begin());
  if (index >= config_.ratio.size()) {
    // insert reports true only for a currency not yet in the set, which limits the error to one
    // per currency.
    if (loggedMissingRatios_.insert(static_cast<int>(type)).second)
      Log::Error("ItemPricingConfig has no ratio for " + CurrencyTypeHelper::ToCurrencyId(type));
    return 1;
  }
  return config_.ratio[index];
}

const ItemPriceConfig* ItemPricing::GetItemPriceConfigForFamily(const std::string& family) const {
  for (const ItemPriceConfig& price : config_.prices) {
    if (price.family == family) return &price;
  }
  return nullptr;
}

// Value grows as 2^tier, damped by exp(-tier/25), then is rounded and lifted to a multiple. With
// ratio 1, factor 4, multipleOf 5 and tier 3: 0.887 * 32 = 28.4, rounded to 28, lifted to 30.
int ItemPricing::GetItemValue(const std::string& family, int tier, CurrencyType type) const {
  const float r = GetValueForCurrency(type);
  const ItemPriceConfig* price = GetItemPriceConfigForFamily(family);
  const float f = price ? price->factor : 1.0f;
  // A multipleOf of 0 or less counts as 1, which keeps the division below valid.
  const int m = price ? std::max(1, price->multipleOf) : 1;
  const auto t = static_cast<float>(tier);
  float v = std::exp(-t / 25.0f) * (r * f * std::exp2(t));
  v = std::nearbyint(v);
  if (std::isnan(v) || v < 1) v = 1;
  const int64_t whole = ClampToInt(v);
  // 64-bit arithmetic leaves room for rounding up near the top of the int range; the result is
  // capped afterwards.
  const int64_t multiple = (whole + m - 1) / m * m;
  return static_cast<int>(std::min<int64_t>(multiple, INT_MAX));
}

int ItemPricing::GetItemValue(const IItemConfig& item, CurrencyType type) const {
  return GetItemValue(item.Family(), item.Tier(), type);
}

// Rounds up: with ratios 1 and 0.1, 25 of the first currency become 2.5 and so 3 of the second.
int ItemPricing::ConvertCurrency(int value, CurrencyType from, CurrencyType to) const {
  const float converted = GetValueForCurrency(to) / GetValueForCurrency(from) * static_cast<float>(value);
  return ClampToInt(std::ceil(converted));
}

// The first override for the family replaces the general minimum, whether higher or lower. With a
// lowest tier of 2, tier 5 is 3 steps up and sells for 1 << 3 = 8.
int ItemPricing::GetItemSellCoinsPrice(int tier, const std::string& family) const {
  int lowest = config_.minSellableTier;
  for (const MinSellableTierFamilyOverride& entry : config_.minSellableTierFamilyOverrides) {
    if (entry.family == family) {
      lowest = entry.tier;
      break;
    }
  }
  if (tier < lowest) return 0;
  const int64_t steps = static_cast<int64_t>(tier) - lowest;
  // Shifting a 32-bit 1 by 31 or more does not fit an int, so the price saturates.
  return steps >= 31 ? INT_MAX : 1 << steps;
}

}  // namespace hollin
