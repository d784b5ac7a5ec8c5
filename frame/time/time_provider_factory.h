#pragma once
// Makes the process's time provider; the boot's time-provider step hands it to TimeProviderStatic.
// Development builds get the cheatable one, so that testers can shift the time.

#include <memory>

#include "frame/time/time_provider.h"

namespace hollin {

class TimeProviderFactory {
 public:
  // A CheatableTimeProvider in development builds, a plain TimeProvider otherwise.
  static std::shared_ptr<TimeProvider> Create();
};

}  // namespace hollin
