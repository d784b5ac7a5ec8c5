/*
 * Keeps at most one entry per currency id in a vector searched from the front; replacing an entry
 * leaves it at its first position.
 */
#include "economy/currency/currency_updated_signal.h"

namespace hollin {

void CurrencyUpdatedSignal::Add(std::string currency, int balance, int balanceVisual, int delta) {
  const CurrencyData data{balance, balanceVisual, delta};
  for (auto& [id, entry] : entries_) {
    if (id == currency) {
      entry = data;
      return;
    }
  }
  entries_.emplace_back(std::move(currency), data);
}

bool CurrencyUpdatedSignal::TryGet(std::string_view currency, CurrencyData& data) const {
  for (const auto& [id, entry] : entries_) {
    if (id == currency) {
      data = entry;
      return true;
    }
  }
  // `data` is left untouched on a miss, so callers must check the result before reading it.
  return false;
}

}  // namespace hollin
