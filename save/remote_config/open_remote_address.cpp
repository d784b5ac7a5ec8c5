/*
 * Puts the address check in front of the platform opener; a refused address is logged by its key,
 * without the value, and the caller gets false.
 */
#include "save/remote_config/open_remote_address.h"

#include <string>

#include "frame/log/log.h"
#include "platform/engine/application.h"
#include "platform/engine/url.h"

namespace hollin {

bool OpenRemoteAddress(std::string_view key, std::string_view url) {
  if (!platform::Url::IsSafeWebAddress(url)) {
    Log::Error("The remote value \"" + std::string(key) +
               "\" is no https address with a host; it is not opened");
    return false;
  }
  platform::Application::OpenURL(url);
  return true;
}

}  // namespace hollin
