#pragma once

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
