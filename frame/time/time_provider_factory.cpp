/*
 * Checks the build kind at run time and returns a new provider on each call; installing it is left
 * to the caller.
 */
#include "frame/time/time_provider_factory.h"

#include "frame/time/cheatable_time_provider.h"
#include "platform/engine/application.h"

namespace hollin {

std::shared_ptr<TimeProvider> TimeProviderFactory::Create() {
  if (platform::Application::isDevelopmentBuild()) return std::make_shared<CheatableTimeProvider>();
  return std::make_shared<TimeProvider>();
}

}  // namespace hollin
