/*
 * Chooses the store page for the running platform and opens it. StorePageUrl tries the remote
 * value first and then the config asset, with the same address check on both; OpenStoreURL opens
 * the result unless it is empty. InstallForVersionGates registers a hook object that leads back to
 * OpenStoreURL, so code that holds only the hook interface can open the store.
 */
#include "ui/external/store_helper.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/engine/application.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/url.h"
#include "save/remote_config/remote_config_service.h"
#include "save/version_gates/store_page_hook.h"
#include "save/version_gates/version_gates.h"
#include "ui/external/store_page_config.h"

namespace hollin {

namespace {

class StorePageOpener : public IStorePageHook {
 public:
  void OpenStorePage() override { StoreHelper::OpenStoreURL(); }
};

// Every platform but Android gets the iOS page here, which relies on StorePageUrl having turned
// the other platforms away first.
std::string ConfiguredPage(platform::RuntimePlatform running) {
  const StorePageConfig* config = platform::ConfigsCollection::Get().GetConfig<StorePageConfig>();
  if (!config) {
    Log::Error("StorePageConfig is missing from the configs collection; no store page opens");
    return {};
  }
  return running == platform::RuntimePlatform::Android ? config->androidStorePageUrl
                                                       : config->iosStorePageUrl;
}

}  // namespace

std::string StoreHelper::StorePageUrl() {
  const platform::RuntimePlatform running = platform::Application::platform();
  if (running != platform::RuntimePlatform::Android && running != platform::RuntimePlatform::IPhonePlayer)
    return {};
  if (const RemoteConfigService* remote = RemoteConfigService::TryGet()) {
    const std::string operatorPage = remote->GetStringValue(VersionGates::STORE_URL_KEY);
    if (platform::Url::IsSafeWebAddress(operatorPage)) return operatorPage;
    // A blank remote value counts as unset and falls through to the configured page without a
    // message.
    if (operatorPage.find_first_not_of(" \t\r\n") != std::string::npos) {
      Log::Error(
          "The remote value {0} = '{1}' is not an https address with a host; the configured store page opens",
          VersionGates::STORE_URL_KEY, operatorPage);
    }
  }
  const std::string page = ConfiguredPage(running);
  // An empty page passes through without this message; a missing config has already been logged.
  if (!page.empty() && !platform::Url::IsSafeWebAddress(page)) {
    Log::Error(
        "StorePageConfig holds the store page '{0}', which is not an https address with a host; it does not "
        "open",
        page);
    return {};
  }
  return page;
}

void StoreHelper::OpenStoreURL() {
  const std::string page = StorePageUrl();
  if (!page.empty()) platform::Application::OpenURL(page);
}

void StoreHelper::InstallForVersionGates() {
  // Static storage keeps the opener alive after this returns, since the hook is given its address;
  // repeated calls register the same object.
  static StorePageOpener opener;
  Hook<IStorePageHook>::Set(&opener);
}

}  // namespace hollin
