#pragma once
// Reading a whole file into memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What tells one version of a file from another: its size and last write time. A rewrite of the
// same size within the file system's clock tick goes unnoticed.
struct FileStamp {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  bool operator==(const FileStamp&) const = default;

  // The file's at its path now; one that cannot be looked at does not exist.
  static FileStamp Of(const std::filesystem::path& file);
};

// The file's bytes, read in one call sized from the file; nullopt when it cannot be opened or read.
// `stamp`, when given, is the opened file's, taken before it is read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, FileStamp* stamp = nullptr);

}  // namespace platform
