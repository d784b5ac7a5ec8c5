#pragma once
// A config whose items can be time-locked.

namespace hollin {

class ITimeLockConfig {
 public:
  virtual ~ITimeLockConfig() = default;
  // Seconds a time lock takes to open.
  virtual float TimeLockDuration() const = 0;
};

}  // namespace hollin
