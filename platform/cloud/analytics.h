#pragma once
// Analytics: events with parameters and user properties, written by the default backend
// (Backend::Find()) to its database; dropped when there is no backend. They never fail the caller.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform::cloud {

struct Parameter {
  std::string name;
  std::variant<double, std::string> value;
};

class Analytics {
 public:
  static void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});
  // None removes the property.
  static void SetUserProperty(std::string_view name, std::optional<std::string> value);
  // Kept as the property "user_id" of this installation; none removes it.
  static void SetUserId(std::optional<std::string> userId);
};

}  // namespace platform::cloud
