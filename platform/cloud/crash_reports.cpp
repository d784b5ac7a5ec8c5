/*
 * Passes each call to whatever backend exists at that moment and does nothing without one, so
 * callers need no check.
 */
#include "platform/cloud/crash_reports.h"

#include "platform/cloud/backend.h"
#include "platform/cloud/local_backend.h"

namespace platform::cloud {

void CrashReports::RecordException(std::string_view type, std::string_view message, std::string_view stack,
                                   bool fatal) {
  if (auto* backend = Backend::Find()) {
    // Type, message and stack are all strings, so a swapped order would still compile; keep it in
    // step with the record.
    backend->RecordCrash({fatal, std::string(type), std::string(message), std::string(stack)});
  }
}

void CrashReports::Log(std::string_view message) {
  if (auto* backend = Backend::Find()) backend->AddCrashLog(message);
}

void CrashReports::SetUserId(std::string_view userId) {
  if (auto* backend = Backend::Find()) backend->SetCrashUserId(userId);
}

void CrashReports::SetCustomKey(std::string_view key, std::string_view value) {
  if (auto* backend = Backend::Find()) backend->SetCrashKey(key, value);
}

}  // namespace platform::cloud
