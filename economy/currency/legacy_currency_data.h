#pragma once
// The two balances saved before "currencyData" ("hardCurrency" and "softCurrency" of the game
// document), moved into it once by the currency service.

#include "platform/engine/json_record.h"

namespace hollin {

struct LegacyCurrencyData {
  int amount = 0;
  bool migrated = false;

  platform::json::Extras extras;
  PLATFORM_RECORD(LegacyCurrencyData, amount, migrated, extras)
};

}  // namespace hollin
