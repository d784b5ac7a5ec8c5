#pragma once
// Reading a whole file into memory.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The file's bytes, read in one call sized from the file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace platform
