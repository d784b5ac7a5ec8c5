#pragma once
// What skipping a wait costs in gems, shared by the generator cooldown skip and the time-lock skip.

#include <cstdint>
#include <string_view>

namespace hollin {

// 0 while a tutorial runs; else ceil(seconds / 60 * baseCostPerHour / 60) in single precision, within
// [1, int max]. The float is clamped before the conversion (NaN gives 1, +inf int max); a
// `baseCostPerHour` that is not finite or is negative is logged once, through `logged`, naming the
// configuration.
int TimeSkipCost(int64_t secondsLeft, float baseCostPerHour, std::string_view configName, bool& logged);

}  // namespace hollin
