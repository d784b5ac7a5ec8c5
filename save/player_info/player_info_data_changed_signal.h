#pragma once

#include <string>

namespace hollin {

// Fired after a player info value is set; Value is its saved text.
struct PlayerInfoDataChangedSignal {
  std::string Key;
  std::string Value;
};

}  // namespace hollin
