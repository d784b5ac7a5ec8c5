/*
 * Works out lengths through a float square root and divides by an int, with a zero divisor turned
 * into an exception before any component is divided.
 */
#include "platform/engine/math/vector3_int.h"

#include <cmath>
#include <stdexcept>

namespace platform {

float Vector3Int::magnitude() const {
  return std::sqrt(static_cast<float>(sqrMagnitude()));
}

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
  return (a - b).magnitude();
}

Vector3Int operator/(Vector3Int v, int divisor) {
  if (divisor == 0) throw std::domain_error("Vector3Int divided by zero");
  return {v.x / divisor, v.y / divisor, v.z / divisor};
}

}  // namespace platform
