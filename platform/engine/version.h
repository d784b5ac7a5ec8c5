#pragma once
// An application version "major.minor[.build[.revision]]". Absent parts are -1 and sort before 0, so
// 1.2 < 1.2.0 < 1.2.1.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Version {
  int major = 0;
  int minor = 0;
  int build = -1;
  int revision = -1;

  // Two to four non-negative integers separated by "."; white space around a part is allowed.
  static std::optional<Version> TryParse(std::string_view text);

  // As many parts as were given: "1.2", "1.4.27".
  std::string ToString() const;

  friend bool operator==(const Version&, const Version&) = default;
  friend auto operator<=>(const Version&, const Version&) = default;
};

}  // namespace platform
