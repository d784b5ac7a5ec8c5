#pragma once
// Holds signals of one type back while paused (a flow that must not be interrupted by their handlers)
// and fires them, in firing order, on Resume.

#include <utility>
#include <vector>

#include "frame/signals/signal_bus.h"

namespace hollin {

template <class T>
class SignalsDelayHelper {
 public:
  explicit SignalsDelayHelper(SignalBus& bus) : bus_(bus) {}

  void Fire(const T& signal) {
    if (paused_) {
      held_.push_back(signal);
    } else {
      bus_.Fire(signal);
    }
  }

  void Pause() { paused_ = true; }

  void Resume() {
    paused_ = false;
    // Taken out first: a handler may fire through this helper again.
    std::vector<T> held;
    held.swap(held_);
    for (const T& signal : held) bus_.Fire(signal);
  }

  bool IsPaused() const { return paused_; }

 private:
  SignalBus& bus_;
  bool paused_ = false;
  std::vector<T> held_;
};

}  // namespace hollin
