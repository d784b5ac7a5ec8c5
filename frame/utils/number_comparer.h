#pragma once
// The comparison of a condition: a source value (a counter, a balance) against the target its data holds,
// by the condition's NumberComparisonType.

#include <cstdint>

#include "frame/utils/number_comparison_type.h"

namespace hollin {

// Compares source against target. Ignore is always false; a value outside the enumeration (from old
// or hand-edited data) compares for equality.
class NumberComparer {
 public:
  static bool Compare(int32_t source, int32_t target, NumberComparisonType type);
  static bool Compare(int64_t source, int64_t target, NumberComparisonType type);
  // Exact equality for Equal: the callers compare counters and balances, not measurements.
  static bool Compare(double source, double target, NumberComparisonType type);
};

}  // namespace hollin
