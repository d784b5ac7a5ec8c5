/*
 * Replaces files by writing and flushing a temporary, renaming it over the target and then syncing
 * the folder, so that a reader finds the old content or the new. DurableFileWriter does the
 * writing and keeps its first failure; most functions here report through a string, where empty
 * means success. The last two strip group and other access from folders and what they hold.
 */
#include "platform/engine/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t PRIVATE_FILE = 0600;
constexpr mode_t PRIVATE_FOLDER = 0700;
// The bits taken away when restricting: mode 0754 becomes 0700.
constexpr auto NOT_OWNER = std::filesystem::perms::group_all | std::filesystem::perms::others_all;

std::string Errno() {
  return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view text) {
  std::size_t written = 0;
  // write may take fewer bytes than asked: if 6 of 10 go out, the next turn sends 4 from offset 6.
  // A return of 0 counts as failure, so the loop cannot spin.
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

DurableFileWriter::DurableFileWriter(std::filesystem::path file, std::filesystem::perms mode)
    : file_(std::move(file)) {
  const auto bits = static_cast<mode_t>(mode & std::filesystem::perms::mask);
  // O_TRUNC empties an existing file at once, so do not pass a path whose old content still
  // matters. The file starts owner-only and fchmod then sets the requested bits, which the umask
  // does not alter.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PRIVATE_FILE);
  if (fd_ < 0) {
    failure_ = "cannot create " + file_.string() + ": " + Errno();
  } else if (::fchmod(fd_, bits) != 0) {
    // A file left by an older build keeps its mode through open; a rename would carry it over.
    failure_ = "cannot write " + file_.string() + ": " + Errno();
  }
}

// An open descriptor here means Finish did not run, so the partial file is removed. When open
// itself failed, nothing is unlinked.
DurableFileWriter::~DurableFileWriter() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(file_.c_str());
}

void DurableFileWriter::Append(std::string_view bytes) {
  // After a failure further appends do nothing, so a caller can append freely and check once, at
  // Finish.
  if (!failure_.empty()) return;
  if (!WriteAll(fd_, bytes)) {
    failure_ = "cannot write " + file_.string() + ": " + Errno();
    return;
  }
  // Only a hint that the disk may start: the flush in Finish is what makes the bytes durable.
  ::sync_file_range(fd_, static_cast<off_t>(written_), static_cast<off_t>(bytes.size()),
                    SYNC_FILE_RANGE_WRITE);
  // The start of the next hint: appends of 100 and 50 bytes cover 0 to 100, then 100 to 150.
  written_ += bytes.size();
}

// Call it once: after a success fd_ is -1, and another call would report a failed fsync.
std::string DurableFileWriter::Finish() {
  if (failure_.empty() && ::fsync(fd_) != 0) failure_ = "cannot write " + file_.string() + ": " + Errno();
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && failure_.empty()) failure_ = "cannot close " + file_.string() + ": " + Errno();
    // Cleared even when close failed, so the destructor cannot close a number that may by then
    // belong to another file.
    fd_ = -1;
    if (!failure_.empty()) ::unlink(file_.c_str());
  }
  return failure_;
}

std::string WriteFileDurably(const std::filesystem::path& file, std::string_view bytes) {
  DurableFileWriter writer(file);
  writer.Append(bytes);
  return writer.Finish();
}

std::string FlushTogether(const std::function<std::string()>& beside,
                          const std::function<std::string()>& here) {
  std::string besideFailure;
  std::string hereFailure;
  {
    // The jthread joins at the end of this block, so besideFailure is read only after its writer
    // is done. An exception escaping beside on that thread would end the program; failures must
    // come back as strings.
    std::optional<std::jthread> flusher;
    try {
      flusher.emplace([&] { besideFailure = beside(); });
    } catch (const std::system_error&) {
      // No thread could be started, so the two run one after the other.
      besideFailure = beside();
    }
    hereFailure = here();
  }
  // When both fail, only the failure of beside is returned.
  return besideFailure.empty() ? hereFailure : besideFailure;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  // Appended, not swapped for the extension: "save.json" gives "save.json.tmp". Staying in the
  // same folder keeps the later rename within one file system.
  temporary += ".tmp";
  return temporary;
}

std::string ReplaceWith(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) == 0) return "";
  // Built before the unlink, which could overwrite errno.
  std::string failure = "cannot replace " + target.string() + ": " + Errno();
  ::unlink(temporary.c_str());
  return failure;
}

std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                const std::filesystem::path& temporaryPath, std::filesystem::perms mode) {
  // A caller's own temporaryPath must be on the same file system as file, or the rename fails.
  const std::filesystem::path temporary = temporaryPath.empty() ? TemporaryFor(file) : temporaryPath;
  DurableFileWriter writer(temporary, mode);
  writer.Append(bytes);
  if (std::string failure = writer.Finish(); !failure.empty()) return failure;
  if (std::string failure = ReplaceWith(temporary, file); !failure.empty()) return failure;
  // The rename is a change to the folder, so the folder is flushed too; otherwise a power cut
  // could bring the old file back. A bare name has no parent path and syncs ".".
  SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
  return "";
}

// Where links work, target becomes a second name for the same data, so a later write in place
// shows through both. The folder is not synced here.
std::string LinkOver(const std::filesystem::path& existing, const std::filesystem::path& target) {
  const std::filesystem::path temporary = TemporaryFor(target);
  ::unlink(temporary.c_str());  // a link cannot replace a name; a leftover of a cut-off run goes
  if (::link(existing.c_str(), temporary.c_str()) != 0) {
    // EXDEV (another file system) and EMLINK (too many links) also lead to the copy; other errors,
    // such as a missing source, are returned.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
      return "cannot link " + existing.string() + " to " + temporary.string() + ": " + Errno();
    }
    // No hard links here (FAT and the like): the bytes are copied and flushed.
    std::string bytes;
    const int fd = ::open(existing.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot read " + existing.string() + ": " + Errno();
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
      if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    const bool read = n == 0;
    ::close(fd);
    if (!read) return "cannot read " + existing.string() + ": " + Errno();
    if (std::string failure = WriteFileDurably(temporary, bytes); !failure.empty()) return failure;
  }
  return ReplaceWith(temporary, target);
}

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  ::fsync(fd);
  ::close(fd);
  return true;
}

std::string CreatePrivateFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(folder, error)) {
    // Only this folder is tightened; its parents and contents keep their modes.
    fs::permissions(folder, NOT_OWNER, fs::perm_options::remove, error);
    return error ? "cannot restrict " + folder.string() + ": " + error.message() : "";
  }
  // One level at a time, so that the parents made here are private too (create_directories would
  // give them the umask's mode).
  fs::path made;
  // For "a/b/c" this tries a, a/b and a/b/c. Levels that already exist give EEXIST and keep their
  // mode.
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), PRIVATE_FOLDER) == 0) {
      // mkdir applies the umask, which may have taken the owner's own bits too.
      ::chmod(made.c_str(), PRIVATE_FOLDER);
    } else if (errno != EEXIST) {
      return "cannot create " + made.string() + ": " + Errno();
    }
  }
  // EEXIST is also what mkdir gives for a plain file of that name, hence this last check.
  if (!fs::is_directory(folder, error)) return "cannot create " + folder.string() + ": not a folder";
  return "";
}

std::vector<std::string> TightenFolderContents(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> failures;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  if (error) return {"cannot list " + folder.string() + ": " + error.message()};
  for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
    if (error) {
      failures.push_back("cannot list " + folder.string() + ": " + error.message());
      break;
    }
    const fs::file_status status = it->symlink_status(error);
    // Links are skipped because changing permissions follows them, possibly to something outside
    // the folder.
    if (error || fs::is_symlink(status)) continue;
    if ((status.permissions() & NOT_OWNER) == fs::perms::none) continue;
    fs::permissions(it->path(), NOT_OWNER, fs::perm_options::remove, error);
    // One entry that cannot be changed does not stop the rest; each such failure is added to the
    // list.
    if (error) failures.push_back("cannot restrict " + it->path().string() + ": " + error.message());
  }
  return failures;
}

}  // namespace platform
