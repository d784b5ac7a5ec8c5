#pragma once

namespace hollin {

// When a subscriber runs.
enum class InvokeTime : int {
  Immediate = 0,    // inside Fire
  LateUpdate = 1,   // in the bus's late-update phase
  FixedUpdate = 2,  // at the next fixed time step
};

}  // namespace hollin
