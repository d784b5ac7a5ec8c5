#pragma once
// Thrown by the JSON readers: malformed text, or a member of the wrong type. The message names the
// field path ("field 'tiers[2].cost': expected number, got string \"ten\""); content loaders put the
// file name in front.

#include <stdexcept>
#include <string>

namespace platform::json {

class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::json
