#include "economy/doobering/doobering_operation.h"

#include <cmath>

namespace hollin {

int DooberingOperation::CompletedValue() const {
  // Halves to even, like the rest of the game's rounding.
  return static_cast<int>(std::nearbyint(completedValue));
}

}  // namespace hollin
