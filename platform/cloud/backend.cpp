/*
 * Keeps one process-wide record of the configured file, the backend made from it and the backend
 * in use. Find makes the backend on demand, and Default turns its null into an exception. The
 * current pointer may refer to the owned backend or to one that belongs to a caller.
 */
#include "platform/cloud/backend.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/cloud/local_backend.h"

namespace platform::cloud {
namespace {

struct DefaultBackend {
  std::optional<std::filesystem::path> databaseFile;
  std::unique_ptr<LocalBackend> owned;
  LocalBackend* current = nullptr;
};

DefaultBackend& State() {
  static DefaultBackend state;
  return state;
}

}  // namespace

void Backend::Configure(std::filesystem::path databaseFile) {
  if (databaseFile.empty()) throw std::invalid_argument("Backend::Configure needs a database file");
  State().databaseFile = std::move(databaseFile);
}

LocalBackend& Backend::Default() {
  if (auto* backend = Find()) return *backend;
  throw std::logic_error("The cloud backend has no database file: call Backend::Configure first");
}

LocalBackend* Backend::Find() {
  auto& state = State();
  // A newly configured path is not read while current is set, so an existing backend keeps its
  // file.
  if (state.current == nullptr && state.databaseFile) {
    LocalBackend::Options options;
    options.databaseFile = *state.databaseFile;
    state.owned = std::make_unique<LocalBackend>(std::move(options));
    state.current = state.owned.get();
  }
  return state.current;
}

void Backend::SetDefault(LocalBackend* backend) {
  // The owned backend may not exist yet; current is then null and the next Find makes it if a file
  // is configured.
  State().current = backend ? backend : State().owned.get();
}

void Backend::Shutdown() {
  auto& state = State();
  state.current = nullptr;
  state.owned.reset();
  state.databaseFile.reset();
}

}  // namespace platform::cloud
