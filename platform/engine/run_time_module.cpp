#include "platform/engine/run_time_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace {

std::filesystem::path ProgramFolder() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

// The variable, then beside the program (an installed or copied build), then where this build put it.
std::vector<std::filesystem::path> Candidates(const RunTimeModulePlaces& places) {
  std::vector<std::filesystem::path> paths;
  if (const char* variable = places.variable ? std::getenv(places.variable) : nullptr;
      variable != nullptr && *variable != '\0') {
    paths.emplace_back(variable);
  }
  if (auto folder = ProgramFolder(); !folder.empty()) paths.push_back(folder / places.file);
  if (places.buildPath != nullptr) paths.emplace_back(places.buildPath);
  return paths;
}

}  // namespace

void* OpenRunTimeModule(const RunTimeModulePlaces& places, const char* entry,
                        const std::function<bool(void* entry)>& accept, std::string& failure) {
  const std::size_t before = failure.size();
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + a temporary string.
  const auto refuse = [&failure](const std::filesystem::path& path, const char* why) {
    failure += ' ';
    failure += path.string();
    failure += " (";
    failure += why;
    failure += ");";
  };
  for (const std::filesystem::path& path : Candidates(places)) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
      refuse(path, "missing");
      continue;
    }
    // Kept for good: what a module made (threads, libraries' state) may outlive its users.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      refuse(path, ::dlerror());
      continue;
    }
    void* symbol = ::dlsym(handle, entry);
    if (symbol == nullptr || !accept(symbol)) {
      refuse(path, "not this build's module");
      continue;
    }
    return symbol;
  }
  if (failure.size() == before) failure += " no place to look";
  return nullptr;
}

}  // namespace platform
