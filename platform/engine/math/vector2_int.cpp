/*
 * Works out lengths through a float square root and divides by an int, rejecting a zero divisor
 * first because int division by zero is undefined.
 */
#include "platform/engine/math/vector2_int.h"

#include <cmath>
#include <stdexcept>

namespace platform {

float Vector2Int::magnitude() const {
  return std::sqrt(static_cast<float>(sqrMagnitude()));
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
  return (a - b).magnitude();
}

Vector2Int operator/(Vector2Int v, int divisor) {
  if (divisor == 0) throw std::domain_error("Vector2Int divided by zero");
  return {v.x / divisor, v.y / divisor};
}

}  // namespace platform
