#include "platform/desktop/desktop_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace platform::desktop {
namespace {

constexpr const char* MODULE_FILE = "libhollin_desktop_sdl.so";

std::filesystem::path ProgramFolder() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

// The variable, then beside the program (an installed or copied build), then where this build put it.
std::vector<std::filesystem::path> Candidates() {
  std::vector<std::filesystem::path> paths;
  if (const char* variable = std::getenv(DESKTOP_MODULE_VARIABLE); variable != nullptr && *variable != '\0') {
    paths.emplace_back(variable);
  }
  if (auto folder = ProgramFolder(); !folder.empty()) paths.push_back(folder / MODULE_FILE);
#ifdef HOLLIN_DESKTOP_MODULE_PATH
  paths.emplace_back(HOLLIN_DESKTOP_MODULE_PATH);
#endif
  return paths;
}

const DesktopModule* Load(std::string& failure) {
  for (const std::filesystem::path& path : Candidates()) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
      failure += " " + path.string() + " (missing);";
      continue;
    }
    // Loaded for good: SDL keeps threads and state that must outlive every window.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      failure += " " + path.string() + " (" + ::dlerror() + ");";
      continue;
    }
    auto* entry = reinterpret_cast<const DesktopModule* (*)()>(::dlsym(handle, DESKTOP_MODULE_ENTRY));
    const DesktopModule* module = entry != nullptr ? entry() : nullptr;
    if (module == nullptr || module->version != DESKTOP_MODULE_VERSION) {
      failure += " " + path.string() + " (not this build's module);";
      continue;
    }
    return module;
  }
  return nullptr;
}

}  // namespace

const DesktopModule& LoadDesktopModule() {
  static std::mutex mutex;
  static const DesktopModule* module = nullptr;
  static std::string failure;
  std::lock_guard lock(mutex);
  if (module == nullptr && failure.empty()) {
    module = Load(failure);
    if (module == nullptr && failure.empty()) failure = " no place to look";
  }
  if (module == nullptr) throw std::runtime_error("the SDL module cannot be loaded:" + failure);
  return *module;
}

}  // namespace platform::desktop
