#pragma once
// When a signal subscriber is called, chosen at Subscribe: inside Fire, or later with a copy of the signal
// in the bus's late-update phase or at the next fixed step. One handler subscribed under two times is two
// subscriptions.

namespace hollin {

// When a subscriber runs.
enum class InvokeTime : int {
  Immediate = 0,    // inside Fire
  LateUpdate = 1,   // in the bus's late-update phase
  FixedUpdate = 2,  // at the next fixed time step
};

}  // namespace hollin
