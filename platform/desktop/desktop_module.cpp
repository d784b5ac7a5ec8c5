/*
 * Loads the shared module that holds SDL by its file name, an overriding variable and the build
 * tree's path, null when the build defines none, and turns failure into an exception with the
 * loader's reasons.
 */
#include "platform/desktop/desktop_module.h"

#include <stdexcept>
#include <string>

#include "platform/engine/run_time_module.h"

namespace platform::desktop {

const DesktopModule& LoadDesktopModule() {
#ifdef HOLLIN_DESKTOP_MODULE_PATH
  const char* buildPath = HOLLIN_DESKTOP_MODULE_PATH;
#else
  const char* buildPath = nullptr;
#endif
  std::string failure;
  const auto* module =
      LoadRunTimeModule<DesktopModule>({"libhollin_desktop_sdl.so", DESKTOP_MODULE_VARIABLE, buildPath},
                                       DESKTOP_MODULE_ENTRY, DESKTOP_MODULE_VERSION, failure);
  if (module == nullptr) throw std::runtime_error("the SDL module cannot be loaded:" + failure);
  return *module;
}

}  // namespace platform::desktop
