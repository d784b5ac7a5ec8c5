#pragma once
// The gift of a player who comes back after a long absence. Only soft and hard currency gifts count;
// the sprites are the designers' and not read by the check.

#include <vector>

#include "economy/currency/currency_type.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct GiftRewardConfig {
  platform::SpriteReference sprite;
  CurrencyType currencyType = CurrencyType::Invalid;
  int amount = 0;
  PLATFORM_RECORD(GiftRewardConfig, sprite, currencyType, amount)
};

class WelcomeBackGiftConfig : public platform::ScriptableObject {
 public:
  std::vector<GiftRewardConfig> gifts;
  PLATFORM_RECORD(WelcomeBackGiftConfig, gifts)
};

}  // namespace hollin
