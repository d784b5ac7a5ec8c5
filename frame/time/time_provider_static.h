#pragma once
// The one process-wide time provider, set at boot.

#include <memory>

#include "frame/time/i_time_provider.h"

namespace hollin {

class TimeProviderStatic {
 public:
  // Throws std::logic_error before the boot has set one.
  static ITimeProvider& Get();
  static ITimeProvider* TryGet();
  static void Set(std::shared_ptr<ITimeProvider> provider);
  // Drops the provider (at quit, and between tests).
  static void Reset();
};

}  // namespace hollin
