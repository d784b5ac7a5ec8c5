#pragma once
// A shared module this build makes beside its programs and opens only when it is needed, so that a
// program which never needs it loads none of the libraries the module links (SDL for the window, the
// HTTP library for a remote backend).

#include <functional>
#include <mutex>
#include <string>

namespace platform {

struct RunTimeModulePlaces {
  // The module's file name, looked for beside the program.
  const char* file = nullptr;
  // An environment variable naming the module's full path, tried first.
  const char* variable = nullptr;
  // Where this build put it, tried last; may be null.
  const char* buildPath = nullptr;
};

// Opens the first module found that exports `entry` and whose entry `accept` takes (the caller calls
// it and checks its version), and keeps it loaded for the process. Null when none did, with every
// path tried and its reason appended to `failure`.
void* OpenRunTimeModule(const RunTimeModulePlaces& places, const char* entry,
                        const std::function<bool(void* entry)>& accept, std::string& failure);

// The table a module's `entry` function returns, opened once per process: later calls give the same
// table, or null with the same reasons in `failure`. Table has an int `version` that must equal
// `version`, so that a module of another build is passed over.
template <class Table>
const Table* LoadRunTimeModule(const RunTimeModulePlaces& places, const char* entry, int version,
                               std::string& failure) {
  static std::mutex mutex;
  static const Table* table = nullptr;
  static std::string reasons;
  std::lock_guard lock(mutex);
  if (table == nullptr && reasons.empty()) {
    OpenRunTimeModule(
        places, entry,
        [&](void* symbol) {
          table = reinterpret_cast<const Table* (*)()>(symbol)();
          if (table != nullptr && table->version == version) return true;
          table = nullptr;
          return false;
        },
        reasons);
  }
  failure = reasons;
  return table;
}

}  // namespace platform
