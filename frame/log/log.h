#pragma once
// The game's log facade. Runtime problems are logged here and the caller goes on; crash reporting
// listens to the engine log and files these errors as non-fatal outside development builds.

#include <string>
#include <string_view>

#include "platform/engine/text/format.h"

namespace hollin {

class Log {
 public:
  // Written as given: without arguments no placeholder is read, so a message may hold braces.
  static void Error(std::string_view message);
  static void Warning(std::string_view message);

  // "{0}"-style placeholders, formatted with the invariant culture.
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Error(std::string_view format, const Args&... args) {
    Error(std::string_view(platform::Format(format, args...)));
  }
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Warning(std::string_view format, const Args&... args) {
    Warning(std::string_view(platform::Format(format, args...)));
  }
};

}  // namespace hollin
