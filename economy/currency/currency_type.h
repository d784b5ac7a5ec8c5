#pragma once
// The game's currency ids (GameConstants::Currencies, in the designed order) and their CurrencyType.
// The string id is the key everywhere: "Xp" has no type, and RealMoney (store purchases) has no id of
// its own and no balance.

#include <string>
#include <string_view>

#include "platform/engine/enum_names.h"

namespace hollin {

struct GameConstants {
  struct Currencies {
    static constexpr const char* HARD = "HardCurrency";
    static constexpr const char* SOFT = "SoftCurrency";
    static constexpr const char* TOKEN = "TokenCurrency";
    static constexpr const char* SPORT_TOKEN = "SportTokenCurrency";
    static constexpr const char* HARVEST_TOKEN = "HarvestTokenCurrency";
    static constexpr const char* XP = "Xp";
    static constexpr const char* REWARDED_VIDEO = "RewardedVideo";
    static constexpr const char* MONSTER_TOKEN = "MonsterTokenCurrency";
  };
};

PLATFORM_ENUM(CurrencyType, int, Invalid = 0, SoftCurrency = 1, HardCurrency = 2, RealMoney = 3,
              TokenCurrency = 4, SportTokenCurrency = 5, HarvestTokenCurrency = 6, RewardedVideo = 7,
              MonsterTokenCurrency = 8)

struct CurrencyTypeHelper {
  // The type whose id equals the given one exactly; Invalid for "Xp" and any other text.
  static CurrencyType ToCurrencyType(std::string_view currencyId);
  // The id of the seven types that have one; else the member's name ("Invalid", "RealMoney"), or the
  // number of a value that is no member.
  static std::string ToCurrencyId(CurrencyType currencyType);
};

}  // namespace hollin
