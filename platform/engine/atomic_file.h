#pragma once
// Replacing a file so that a crash leaves either the old bytes or the new ones, never a mix: write a
// temporary file, flush it, rename it over the target, then flush the folder.
//
// The data folder holds the player's save, their user id and sign-in keys: what is written here and
// the folders made here are their owner's only (0600 and 0700), whatever the umask.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The temporary a replacement of `file` is written under: its path + ".tmp".
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

// Renames `temporary` over `target`. Empty on success, else what failed; the temporary is then removed
// and the target untouched.
std::string ReplaceWith(const std::filesystem::path& temporary, const std::filesystem::path& target);

// The mode of the files written here unless a caller names another.
inline constexpr std::filesystem::perms OWNER_ONLY_FILE =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Empty on success, else what failed; on failure the target is untouched and the temporary removed.
// The temporary defaults to TemporaryFor(file). The file is written with `mode` from the start, so it
// never has another.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                const std::filesystem::path& temporary = {},
                                std::filesystem::perms mode = OWNER_ONLY_FILE);

// Writes the file in place (created or truncated, mode 0600) and flushes its bytes to the disk; no
// rename, no folder flush: for a caller that publishes the file under its final name itself. Empty on
// success, else what failed (the file is then removed).
std::string WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Runs `beside` on a second thread while `here` runs on this one, for two files' flushes: the file
// system commits flushes issued together in one journal commit, where one after the other cost two.
// Returns the first failure, `beside`'s before `here`'s; empty when both succeed. Without a thread to
// spare they run one after the other.
std::string FlushTogether(const std::function<std::string()>& beside,
                          const std::function<std::string()>& here);

// A file written a part at a time and flushed at the end, as WriteFileDurably writes it whole. Each part
// is handed to the disk as it is written, so that the disk works while the caller makes the next one
// and the final flush waits only for the last parts.
class DurableFileWriter {
 public:
  // Creates or truncates the file with `mode` (0600 by default), whatever the umask.
  explicit DurableFileWriter(std::filesystem::path file, std::filesystem::perms mode = OWNER_ONLY_FILE);
  // Unfinished, the file is removed.
  ~DurableFileWriter();
  DurableFileWriter(const DurableFileWriter&) = delete;
  DurableFileWriter& operator=(const DurableFileWriter&) = delete;

  // After a failure nothing more is written; Finish tells what failed.
  void Append(std::string_view bytes);
  // Flushes the bytes to the disk and closes the file. Empty on success, else what failed (the file is
  // then removed).
  std::string Finish();

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  std::size_t written_ = 0;
  std::string failure_;
};

// Gives `target` the bytes of `existing` as a second name of the same file (a hard link made under
// `target` + ".tmp" and renamed over the target), so that nothing is written or flushed; where the
// file system has no hard links, a durable copy is renamed over it instead. No folder flush. Empty on
// success, else what failed; the target is then untouched.
std::string LinkOver(const std::filesystem::path& existing, const std::filesystem::path& target);

// Flushes a folder so that renames inside it survive a power cut; false when it cannot be opened.
bool SyncFolder(const std::filesystem::path& folder);

// Makes the folder and any missing parent with mode 0700, and takes group and other access off the
// folder when it exists already. Empty on success, else what failed.
std::string CreatePrivateFolder(const std::filesystem::path& folder);

// Takes group and other access off every file and folder inside (a tree an older build or a wide
// umask left readable). Symbolic links are left alone and not followed. Returns what failed, one line
// per entry.
std::vector<std::string> TightenFolderContents(const std::filesystem::path& folder);

}  // namespace platform
