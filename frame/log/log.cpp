/*
 * Passes finished text to the engine log; the header's templates format it first.
 */
#include "frame/log/log.h"

#include "platform/engine/debug.h"

namespace hollin {

void Log::Error(std::string_view message) {
  platform::Debug::LogError(message);
}

void Log::Warning(std::string_view message) {
  platform::Debug::LogWarning(message);
}

}  // namespace hollin
