/*
 * Compares two numbers by a rule chosen at run time; three overloads share one template, so each
 * pair is compared in its own type.
 */
#include "frame/utils/number_comparer.h"

namespace hollin {
namespace {

template <class N>
bool CompareNumbers(N source, N target, NumberComparisonType type) {
  switch (type) {
    case NumberComparisonType::Equal:
      return source == target;
    case NumberComparisonType::BiggerOrEqual:
      return source >= target;
    case NumberComparisonType::Bigger:
      return source > target;
    case NumberComparisonType::SmallerOrEqual:
      return source <= target;
    case NumberComparisonType::Smaller:
      return source < target;
    // Ignore yields false whatever the numbers are, so it never counts as a match.
    case NumberComparisonType::Ignore:
      return false;
  }
  // Reached only by a value outside the listed cases, which is treated as Equal.
  return source == target;
}

}  // namespace

bool NumberComparer::Compare(int32_t source, int32_t target, NumberComparisonType type) {
  return CompareNumbers(source, target, type);
}

// Stays in 64-bit integers, because large values would lose digits as doubles.
bool NumberComparer::Compare(int64_t source, int64_t target, NumberComparisonType type) {
  return CompareNumbers(source, target, type);
}

// Equality is exact, without tolerance: 0.1 + 0.2 does not equal 0.3.
bool NumberComparer::Compare(double source, double target, NumberComparisonType type) {
  return CompareNumbers(source, target, type);
}

}  // namespace hollin
