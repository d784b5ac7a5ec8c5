#pragma once
// The designer values that price items: the value of one unit of each currency, per-family factors,
// the lowest tiers that sell for coins, and the lists that decide when removing an item asks first.
// Gameplay modifiers may change it at run time; every computation reads it afresh.
//
// JSON: {"currency": ["SoftCurrency", "HardCurrency"], "ratio": [1, 0.1],
//        "prices": [{"family": "axe", "factor": 4, "multipleOf": 5}], "minSellableTier": 2,
//        "minSellableTierFamilyOverrides": [{"family": "chest", "tier": 0}], ...}

#include <string>
#include <vector>

#include "economy/currency/currency_type.h"
#include "frame/configs/i_dynamically_overridable_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct ItemPriceConfig {
  std::string family;
  float factor = 1;
  // Values are rounded up to a multiple of this.
  int multipleOf = 1;
  // A read-out for the people who tune the prices, "sc: 5 | hc: 1": the family's tier-0 value in coins
  // and in gems, as the config's OnValidate last wrote it. No price reads it.
  std::string PriceForT0;

  PLATFORM_RECORD(ItemPriceConfig, family, factor, multipleOf, PriceForT0)
};

struct MinSellableTierFamilyOverride {
  std::string family;
  int tier = 0;

  const std::string& Family() const { return family; }
  int Tier() const { return tier; }

  PLATFORM_RECORD(MinSellableTierFamilyOverride, family, tier)
};

class ItemPricingConfig final : public platform::ScriptableObject, public IDynamicallyOverridableConfig {
 public:
  // Parallel lists: the value of one unit of currency[i] is ratio[i].
  std::vector<CurrencyType> currency;
  std::vector<float> ratio;
  std::vector<ItemPriceConfig> prices;
  int minSellableTier = 0;
  int itemTierToShowDisposeConfirmation = 0;
  std::vector<std::string> familiesAlwaysRequiringDisposeConfirm;
  std::vector<std::string> familiesNeverRequiringDisposeConfirm;
  std::vector<std::string> itemsNeverRequiringDisposeConfirm;
  std::vector<MinSellableTierFamilyOverride> minSellableTierFamilyOverrides;
  std::vector<std::string> generatorDisposalExceptions;

  int MinSellableTier() const { return minSellableTier; }
  int ItemTierToShowDisposeConfirmation() const { return itemTierToShowDisposeConfirmation; }
  const std::vector<std::string>& FamiliesAlwaysRequiringDisposeConfirm() const {
    return familiesAlwaysRequiringDisposeConfirm;
  }
  const std::vector<std::string>& FamiliesNeverRequiringDisposeConfirm() const {
    return familiesNeverRequiringDisposeConfirm;
  }
  const std::vector<std::string>& ItemsNeverRequiringDisposeConfirm() const {
    return itemsNeverRequiringDisposeConfirm;
  }
  const std::vector<MinSellableTierFamilyOverride>& MinSellableTierFamilyOverrides() const {
    return minSellableTierFamilyOverrides;
  }
  const std::vector<std::string>& GeneratorDisposalExceptions() const { return generatorDisposalExceptions; }

  // Authoring operations; the game never runs them.
  // Makes `currency` as long as `ratio`: appends Invalid entries or drops entries from the end.
  void CurrencyListChanged();
  // Writes every family's PriceForT0 from the current ratios and factors.
  void OnValidate();

  PLATFORM_RECORD(ItemPricingConfig, currency, ratio, prices, minSellableTier,
                  itemTierToShowDisposeConfirmation, familiesAlwaysRequiringDisposeConfirm,
                  familiesNeverRequiringDisposeConfirm, itemsNeverRequiringDisposeConfirm,
                  minSellableTierFamilyOverrides, generatorDisposalExceptions)
};

}  // namespace hollin
