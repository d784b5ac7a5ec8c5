#pragma once
// Which open button the bank's tab shows.

#include <cstdint>

namespace hollin {

enum class PiggyBankOpenType : int32_t { Invalid = 0, OpenWithKey = 1, DiscountedIAP = 2, RegularIAP = 3 };

}  // namespace hollin
