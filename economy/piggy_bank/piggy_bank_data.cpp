#include "economy/piggy_bank/piggy_bank_data.h"

#include "platform/engine/random.h"

namespace hollin {

// A clock-seeded draw per record, so two new players get different item orders.
PiggyBankData::PiggyBankData() : RandomSeed(platform::Rng().Next()) {}

}  // namespace hollin
