/*
 * Searches each entry for the model, not the reverse: entry "Acme X10" excludes model "x10", but
 * entry "x10" does not exclude "Acme X10".
 */
#include "frame/configs/application_quit_config.h"

#include "platform/engine/text/strings.h"

namespace hollin {

bool ApplicationQuitConfig::IsDeviceExcluded(std::string_view deviceModel) const {
  if (deviceModel.empty()) return false;
  const std::string model = platform::ToLowerInvariant(deviceModel);
  for (const std::string& entry : excludedDeviceModels) {
    if (platform::Contains(platform::ToLowerInvariant(entry), model)) return true;
  }
  return false;
}

}  // namespace hollin
