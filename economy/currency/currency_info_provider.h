#pragma once
// The game's currency presentation: icons from the currencies config's setup. Without a given config it
// loads CurrenciesConfig on first use. The boot installs one as the process's provider.

#include <string>
#include <string_view>
#include <vector>

#include "economy/currency/i_currency_info_provider.h"

namespace hollin {

class CurrenciesConfig;

class CurrencyInfoProvider final : public ICurrencyInfoProvider {
 public:
  explicit CurrencyInfoProvider(const CurrenciesConfig* config = nullptr) : config_(config) {}

  std::string XpCurrency() const override;
  platform::SpriteReference GetSprite(std::string_view currencyId) const override;
  platform::SpriteReference GetRewardSprite(std::string_view currencyId) const override;
  // The game's ids, in the designed order.
  static const std::vector<std::string>& Currencies();
  // A new provider without a config becomes the process's (the boot's step before the currency service).
  static void InstallNew();

 private:
  // Null (logged once) when the content has none.
  const CurrenciesConfig* Config() const;

  mutable const CurrenciesConfig* config_;
  mutable bool reportedMissing_ = false;
};

}  // namespace hollin
