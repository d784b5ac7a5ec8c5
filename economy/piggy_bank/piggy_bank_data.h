#pragma once
// The piggy bank's save record "piggyBankData". A new document holds it as {} and the reader keeps the
// defaults of absent keys, so the defaults are a new bank's values, with a seed drawn per record: a
// fixed one would give every new player the same item order.

#include <cstdint>

#include "platform/engine/json_record.h"

namespace hollin {

struct PiggyBankData {
  PiggyBankData();

  int Gems = 0;
  int EnergyCount = 0;
  // The part of EnergyCount the player has seen filled in on the bank's tab.
  int ClaimedEnergyCount = 0;
  // Seeds the item order; in [0, 2147483647).
  int RandomSeed = 0;
  // Unix seconds; -1 until the gems first reached the cap.
  int64_t GemsFilledTimestamp = -1;
  // Unix seconds; -1 until gems and items were first both full.
  int64_t AllFilledTimestamp = -1;
  // The last answer of the discount test.
  bool DiscountActive = false;

  PLATFORM_RECORD_KEYS(PiggyBankData, (Gems, "Gems"), (EnergyCount, "EnergyCount"),
                       (ClaimedEnergyCount, "ClaimedEnergyCount"), (RandomSeed, "RandomSeed"),
                       (GemsFilledTimestamp, "GemsFilledTimestamp"),
                       (AllFilledTimestamp, "AllFilledTimestamp"), (DiscountActive, "DiscountActive"))
};

}  // namespace hollin
