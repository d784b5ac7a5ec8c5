#pragma once
// What game code asks of the localization service: the text of a key in the player's language with its
// {0}, {1}, ... filled in. Reached through Hook<ILocalizedTextProvider>; the localization service installs
// itself when it starts. Until then every key answers as itself, unformatted.

#include <string>
#include <string_view>
#include <vector>

namespace hollin {

class ILocalizedTextProvider {
 public:
  virtual ~ILocalizedTextProvider() = default;
  virtual std::string GetLocalizedText(std::string_view key,
                                       const std::vector<std::string>& /*values*/) const {
    return std::string(key);
  }
};

}  // namespace hollin
