#pragma once
// How a condition compares a value with its target (NumberComparer). Condition data stores the numbers,
// so members keep their values; Ignore makes the condition never hold.

#include <cstdint>

namespace hollin {

// Saved as its integer in condition data.
enum class NumberComparisonType : int32_t {
  Equal = 0,
  BiggerOrEqual = 1,
  Bigger = 2,
  SmallerOrEqual = 3,
  Smaller = 4,
  Ignore = 5,
};

}  // namespace hollin
