#pragma once
// The log text both pools share for a refused return: despawning an item the pool did not lend is logged
// as an error with it and otherwise ignored.

#include <string_view>

namespace hollin {

// Logged, and the call ignored, when an item goes back to a pool that did not lend it.
inline constexpr std::string_view NOT_LENT_MESSAGE = "DespawnItem() called for an item that is not lent";

}  // namespace hollin
