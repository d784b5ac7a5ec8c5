/*
 * Chooses the content folder when it is first asked for and keeps it under a mutex; setting an
 * empty path makes the next call choose again.
 */
#include "platform/engine/content_root.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace platform {
namespace {

struct RootState {
  std::mutex mutex;
  std::filesystem::path path;  // empty: not chosen yet
};

RootState& State() {
  static RootState state;
  return state;
}

std::filesystem::path DefaultPath() {
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv("HOLLIN_CONTENT_DIR"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::filesystem::path beside = executable.parent_path() / "content";
    // With an error code passed, a missing folder gives false instead of throwing, and the search
    // goes on.
    if (std::filesystem::is_directory(beside, error)) return beside;
  }
#ifdef HOLLIN_SOURCE_DIR
  return std::filesystem::path(HOLLIN_SOURCE_DIR) / "content";
#else
  return "content";
#endif
}

}  // namespace

void ContentRoot::SetPath(std::filesystem::path path) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.path = std::move(path);
}

std::filesystem::path ContentRoot::path() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.path.empty()) state.path = DefaultPath();
  // Returned as a copy made under the lock, so a later SetPath cannot change it in the caller's
  // hands.
  return state.path;
}

}  // namespace platform
