/*
 * Looks a currency up by a linear scan in list order, so an earlier entry hides a later one with
 * the same id.
 */
#include "economy/currency/currencies_config.h"

#include <utility>

namespace hollin {

CurrencyInfo CurrencyInfo::Default(std::string currencyId) {
  CurrencyInfo info;
  info.currencyId = std::move(currencyId);
  return info;
}

CurrencyInfo CurrenciesConfig::GetInfo(std::string_view currencyId) const {
  for (const CurrencyInfo& info : currenciesInfo) {
    if (info.currencyId == currencyId) return info;
  }
  // An unlisted id gets threshold 0, so its spends never ask for confirmation.
  return CurrencyInfo::Default(std::string(currencyId));
}

}  // namespace hollin
