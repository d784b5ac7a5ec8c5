/*
 * Chooses by run-time platform, with anything other than Android getting the iOS key; both
 * settings must be defined in every build.
 */
#include "economy/ads/iron_source_app_key.h"

#include "platform/engine/application.h"

namespace hollin {

std::string IronSourceAppKey() {
  return platform::Application::platform() == platform::RuntimePlatform::Android ? IRONSOURCE_APP_KEY_ANDROID
                                                                                 : IRONSOURCE_APP_KEY_IOS;
}

}  // namespace hollin
