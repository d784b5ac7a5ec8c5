#pragma once

#include <memory>

#include "frame/time/time_provider.h"

namespace hollin {

class TimeProviderFactory {
 public:
  // A CheatableTimeProvider in development builds, a plain TimeProvider otherwise.
  static std::shared_ptr<TimeProvider> Create();
};

}  // namespace hollin
