#pragma once
// The currencies' design data and the saved balances.
//
// Saved form ("currencyData" of the game document): {"currencies": [{"id": "HardCurrency", "value": 20}]}.
// Entries are never removed; an id never given a value has no entry and reads 0. Unknown members are
// kept.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/doobering/i_doobering_agent.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"

namespace hollin {

// One currency's design data.
struct CurrencySetup {
  std::string id;
  // The balance a new player starts with.
  int initialValue = 0;
  // The highest balance gains reach; 0: none.
  int cap = 0;
  platform::SpriteReference icon;
  platform::SpriteReference rewardIcon;
  platform::SpriteReference shopItemIcon;
  // How gains fly to the counter; null: they count up.
  std::shared_ptr<IDooberingAgentConfig> dooberingAgentConfig;

  const std::string& Id() const { return id; }
  int InitialValue() const { return initialValue; }
  int Cap() const { return cap; }
  const platform::SpriteReference& Icon() const { return icon; }
  const platform::SpriteReference& RewardIcon() const { return rewardIcon; }
  const platform::SpriteReference& ShopItemIcon() const { return shopItemIcon; }
  const std::shared_ptr<IDooberingAgentConfig>& DooberingAgentConfig() const { return dooberingAgentConfig; }

  // Only the id: no initial value, no cap, no icons, no flight.
  static CurrencySetup Default(std::string id);

  PLATFORM_RECORD(CurrencySetup, id, initialValue, cap, icon, rewardIcon, shopItemIcon, dooberingAgentConfig)
};

struct CurrenciesSetup {
  std::vector<CurrencySetup> currencyConfigs;

  const std::vector<CurrencySetup>& Configurations() const { return currencyConfigs; }
  // The first setup of the id, else CurrencySetup::Default(id): never none.
  CurrencySetup GetConfig(std::string_view currencyId) const;
  // The first setup of the id, or null.
  const CurrencySetup* Find(std::string_view currencyId) const;

  PLATFORM_RECORD(CurrenciesSetup, currencyConfigs)
};

struct Currency {
  std::string id;
  int value = 0;

  platform::json::Extras extras;
  PLATFORM_RECORD(Currency, id, value, extras)
};

struct CurrencyData {
  std::vector<Currency> currencies;

  // The saved ids, in list order.
  std::vector<std::string> TrackedCurrencies() const;
  // The first entry's value; 0 when there is none.
  int GetCurrency(std::string_view id) const;
  // Overwrites the first entry of the id, or appends one.
  void SetCurrency(std::string_view id, int value);

  platform::json::Extras extras;
  PLATFORM_RECORD(CurrencyData, currencies, extras)
};

}  // namespace hollin
