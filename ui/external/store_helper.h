#pragma once
// Opens the game's page in the app store: the Android page on Android, the iOS page on iOS, nothing on
// any other platform. The pages come from StorePageConfig; a remote "store_url" that is an https address
// with a host replaces the running platform's page, another remote value is logged and ignored. A page
// that fails the same check is logged and not opened.

#include <string>

namespace hollin {

struct StoreHelper {
  static void OpenStoreURL();
  // The page OpenStoreURL opens; empty when none applies.
  static std::string StorePageUrl();
  // Makes the version gates' update buttons open the store through OpenStoreURL.
  static void InstallForVersionGates();
};

}  // namespace hollin
