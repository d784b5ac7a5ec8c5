#pragma once
// Bytes from the operating system's cryptographic generator, fit for keys and nonces.

#include <cstdint>
#include <span>

namespace platform {

// Fills `bytes`; false when the system's generator cannot be read.
bool FillFromSystemRandom(std::span<std::uint8_t> bytes);

}  // namespace platform
