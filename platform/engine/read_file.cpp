#include "platform/engine/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

FileStamp StampOf(const struct stat& about) {
  return {true, static_cast<std::int64_t>(about.st_size), static_cast<std::int64_t>(about.st_mtim.tv_sec),
          static_cast<std::int64_t>(about.st_mtim.tv_nsec)};
}

}  // namespace

FileStamp FileStamp::Of(const std::filesystem::path& file) {
  struct stat about {};
  return ::stat(file.c_str(), &about) == 0 ? StampOf(about) : FileStamp{};
}

// Plain system calls: a file stream sets up a locale and a buffer per file, which cost a start more
// than reading its hundred content files did.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, FileStamp* stamp) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  struct stat about {};
  const bool known = ::fstat(fd, &about) == 0;
  if (stamp) *stamp = known ? StampOf(about) : FileStamp{};
  // One byte over the size, so that the end shows without growing the string.
  if (known && about.st_size > 0) text.resize(static_cast<std::size_t>(about.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == text.size()) text.resize(std::max<std::size_t>(text.size() * 2, 4096));
    const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  text.resize(used);
  return text;
}

}  // namespace platform
