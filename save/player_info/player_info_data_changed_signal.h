#pragma once
// Fired by the player info service on every stored value, even one equal to the old; removing a key fires
// nothing. Only while the signal bus exists.

#include <string>

namespace hollin {

// Fired after a player info value is set; Value is its saved text.
struct PlayerInfoDataChangedSignal {
  std::string Key;
  std::string Value;
};

}  // namespace hollin
