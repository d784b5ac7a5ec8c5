#pragma once
// A change of one or more balances: per currency id the stored balance, what a counter should show now
// (the visual balance, leaving out what still flies towards it) and the change that caused it (0 for a
// visual step or the current state handed to a late subscriber).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hollin {

struct CurrencyUpdatedSignal {
  struct CurrencyData {
    int balance = 0;
    int balanceVisual = 0;
    int delta = 0;
  };

  CurrencyUpdatedSignal() = default;
  CurrencyUpdatedSignal(std::string currency, int balance, int balanceVisual, int delta) {
    Add(std::move(currency), balance, balanceVisual, delta);
  }

  // A later call for the same id replaces its entry.
  void Add(std::string currency, int balance, int balanceVisual, int delta);
  bool TryGet(std::string_view currency, CurrencyData& data) const;
  // In the order they were added.
  const std::vector<std::pair<std::string, CurrencyData>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, CurrencyData>> entries_;
};

}  // namespace hollin
