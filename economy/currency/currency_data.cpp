/*
 * Finds setups and saved balances by scanning their lists for an exact id. Reads take the first
 * match and fall back to a default or 0, and SetCurrency writes to that same first match, so a
 * duplicate entry further down is neither read nor changed. TrackedCurrencies, by contrast, lists
 * it too.
 */
#include "economy/currency/currency_data.h"

#include <utility>

namespace hollin {

CurrencySetup CurrencySetup::Default(std::string id) {
  CurrencySetup setup;
  setup.id = std::move(id);
  return setup;
}

// The pointer leads into currencyConfigs and holds only until that list changes.
const CurrencySetup* CurrenciesSetup::Find(std::string_view currencyId) const {
  for (const CurrencySetup& setup : currencyConfigs) {
    if (setup.id == currencyId) return &setup;
  }
  return nullptr;
}

CurrencySetup CurrenciesSetup::GetConfig(std::string_view currencyId) const {
  if (const CurrencySetup* setup = Find(currencyId)) return *setup;
  return CurrencySetup::Default(std::string(currencyId));
}

std::vector<std::string> CurrencyData::TrackedCurrencies() const {
  std::vector<std::string> ids;
  ids.reserve(currencies.size());
  for (const Currency& currency : currencies) ids.push_back(currency.id);
  return ids;
}

int CurrencyData::GetCurrency(std::string_view id) const {
  for (const Currency& currency : currencies) {
    if (currency.id == id) return currency.value;
  }
  return 0;
}

// Does no cap or range check; CurrencyManager::Modify does that before it calls this.
void CurrencyData::SetCurrency(std::string_view id, int value) {
  for (Currency& currency : currencies) {
    if (currency.id == id) {
      currency.value = value;
      return;
    }
  }
  Currency entry;
  entry.id = std::string(id);
  entry.value = value;
  currencies.push_back(std::move(entry));
}

}  // namespace hollin
