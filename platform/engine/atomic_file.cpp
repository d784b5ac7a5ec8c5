#include "platform/engine/atomic_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::string Errno() {
  return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                const std::filesystem::path& temporaryPath) {
  std::filesystem::path temporary = temporaryPath;
  if (temporary.empty()) {
    temporary = file;
    temporary += ".tmp";
  }
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + temporary.string() + ": " + Errno();
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  std::string failure = ok ? "" : "cannot write " + temporary.string() + ": " + Errno();
  if (::close(fd) != 0 && ok) failure = "cannot close " + temporary.string() + ": " + Errno();
  if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) {
    failure = "cannot replace " + file.string() + ": " + Errno();
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
  return "";
}

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  ::fsync(fd);
  ::close(fd);
  return true;
}

}  // namespace platform
