/*
 * Passes events and user properties to the backend that Backend::Find() returns, looked up anew on
 * each call.
 */
#include "platform/cloud/analytics.h"

#include "platform/cloud/backend.h"
#include "platform/cloud/local_backend.h"

namespace platform::cloud {

namespace {
constexpr std::string_view USER_ID_PROPERTY = "user_id";
}

void Analytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  if (auto* backend = Backend::Find()) backend->RecordEvent(name, parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::optional<std::string> value) {
  if (auto* backend = Backend::Find()) backend->RecordUserProperty(name, value);
}

void Analytics::SetUserId(std::optional<std::string> userId) {
  // Makes the same backend call as SetUserProperty with this name, so either one can replace the
  // other's value.
  if (auto* backend = Backend::Find()) backend->RecordUserProperty(USER_ID_PROPERTY, userId);
}

}  // namespace platform::cloud
