/*
 * Serves currency icons out of CurrenciesConfig, which Config() finds on first need and then
 * keeps. The sprite getters go through it and answer with an empty reference while there is no
 * config. InstallNew replaces the process's provider, so that each boot starts with nothing
 * cached.
 */
#include "economy/currency/currency_info_provider.h"

#include <memory>
#include <stdexcept>

#include "economy/currency/currencies_config.h"
#include "economy/currency/currency_type.h"
#include "frame/configs/config_service.h"
#include "frame/log/log.h"

namespace hollin {

std::string CurrencyInfoProvider::XpCurrency() const {
  return GameConstants::Currencies::XP;
}

const std::vector<std::string>& CurrencyInfoProvider::Currencies() {
  using C = GameConstants::Currencies;
  static const std::vector<std::string> ids = {C::HARD,           C::SOFT,          C::TOKEN,
                                               C::SPORT_TOKEN,    C::HARVEST_TOKEN, C::XP,
                                               C::REWARDED_VIDEO, C::MONSTER_TOKEN};
  return ids;
}

void CurrencyInfoProvider::InstallNew() {
  // Each boot makes its own: the previous one read the configs of the run before.
  static std::unique_ptr<CurrencyInfoProvider> installed;
  // The new provider is set before the assignment below destroys the old one, so the static never
  // points at a dead object.
  auto next = std::make_unique<CurrencyInfoProvider>();
  CurrencyInfoProviderStatic::Set(next.get());
  installed = std::move(next);
}

// Only a successful load is cached: after a failure config_ stays null and the next call tries
// again, with reportedMissing_ keeping the log to one line. A config service that does not exist
// yet is passed over silently.
const CurrenciesConfig* CurrencyInfoProvider::Config() const {
  if (config_ != nullptr) return config_;
  try {
    if (ConfigService* configs = ConfigService::TryGet()) config_ = &configs->Load<CurrenciesConfig>();
  } catch (const std::logic_error& error) {
    if (!reportedMissing_) Log::Error("CurrencyInfoProvider: no currency icons: {0}", error.what());
    reportedMissing_ = true;
  }
  return config_;
}

platform::SpriteReference CurrencyInfoProvider::GetSprite(std::string_view currencyId) const {
  const CurrenciesConfig* config = Config();
  return config ? config->currenciesSetup.GetConfig(currencyId).icon : platform::SpriteReference{};
}

platform::SpriteReference CurrencyInfoProvider::GetRewardSprite(std::string_view currencyId) const {
  const CurrenciesConfig* config = Config();
  return config ? config->currenciesSetup.GetConfig(currencyId).rewardIcon : platform::SpriteReference{};
}

}  // namespace hollin
