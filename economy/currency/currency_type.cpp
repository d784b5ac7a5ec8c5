/*
 * Translates between currency id strings and CurrencyType values through one small table that both
 * directions scan, so a row added there works both ways.
 */
#include "economy/currency/currency_type.h"

#include <array>
#include <utility>

namespace hollin {
namespace {

using Currencies = GameConstants::Currencies;

constexpr std::array<std::pair<CurrencyType, const char*>, 7> IDS = {{
    {CurrencyType::HardCurrency, Currencies::HARD},
    {CurrencyType::SoftCurrency, Currencies::SOFT},
    {CurrencyType::TokenCurrency, Currencies::TOKEN},
    {CurrencyType::SportTokenCurrency, Currencies::SPORT_TOKEN},
    {CurrencyType::HarvestTokenCurrency, Currencies::HARVEST_TOKEN},
    {CurrencyType::RewardedVideo, Currencies::REWARDED_VIDEO},
    {CurrencyType::MonsterTokenCurrency, Currencies::MONSTER_TOKEN},
}};

}  // namespace

CurrencyType CurrencyTypeHelper::ToCurrencyType(std::string_view currencyId) {
  for (const auto& [type, id] : IDS) {
    if (currencyId == id) return type;
  }
  return CurrencyType::Invalid;
}

std::string CurrencyTypeHelper::ToCurrencyId(CurrencyType currencyType) {
  for (const auto& [type, id] : IDS) {
    if (type == currencyType) return id;
  }
  // RealMoney and Invalid have no row and get their member name here, while a value such as 42
  // gives "42". ToCurrencyType turns these texts into Invalid, so the result is not a key that can
  // be converted back.
  std::string_view name = platform::EnumName(currencyType);
  return name.empty() ? std::to_string(static_cast<int>(currencyType)) : std::string(name);
}

}  // namespace hollin
