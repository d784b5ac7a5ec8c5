#pragma once
// The ads SDK's app key of the platform the game runs on: the build settings IRONSOURCE_APP_KEY_ANDROID
// and IRONSOURCE_APP_KEY_IOS. Never written to a log.

#include <string>

namespace hollin {

std::string IronSourceAppKey();

}  // namespace hollin
