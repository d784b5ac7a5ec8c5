/*
 * Converts versions between dotted text and four integers, where -1 marks an absent build or
 * revision in both directions.
 */
#include "platform/engine/version.h"

#include <string>
#include <vector>

#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"

namespace platform {

std::optional<Version> Version::TryParse(std::string_view text) {
  std::vector<std::string> parts = Split(text, '.');
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  // Parts the text leaves out keep these values: "1.4" gives {1, 4, -1, -1}.
  int values[4] = {0, 0, -1, -1};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto value = TryParseInt(parts[i]);
    // A negative part is refused because it would be confused with the absent mark.
    if (!value || *value < 0) return std::nullopt;
    values[i] = *value;
  }
  return Version{values[0], values[1], values[2], values[3]};
}

std::string Version::ToString() const {
  std::string text = std::to_string(major);
  for (int part : {minor, build, revision}) {
    // Stops at the first absent part, so a revision without a build is not printed.
    if (part < 0) break;
    text.push_back('.');
    text.append(std::to_string(part));
  }
  return text;
}

}  // namespace platform
