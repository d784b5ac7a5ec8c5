#pragma once
// Crash reports, written by the default backend (Backend::Find()) to its database together with the
// last log lines, the custom keys and the user id given here; dropped when there is no backend.

#include <string_view>

namespace platform::cloud {

class CrashReports {
 public:
  static void RecordException(std::string_view type, std::string_view message, std::string_view stack,
                              bool fatal);
  // A line of context for the next report; the last 64 are kept.
  static void Log(std::string_view message);
  static void SetUserId(std::string_view userId);
  static void SetCustomKey(std::string_view key, std::string_view value);
};

}  // namespace platform::cloud
