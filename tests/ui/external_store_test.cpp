/*
 * Runs the store button's path on different platforms and remote settings, and compares which page
 * is opened and whether an error is logged. Each row sets the platform, restarts the remote config
 * service with its own values, and only then calls OpenStore.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "save/remote_config/remote_config_service.h"
#include "save/version_gates/version_gates.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/external/store_helper.h"

namespace hollin::testing {
namespace {

constexpr const char* ANDROID_PAGE = "https://hollin.example/store/android";
constexpr const char* IOS_PAGE = "https://hollin.example/store/ios";

// The game's content, with the store pages of content/configs/ui/store_page_config.json.
class StorePages : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterAllGameTypes();
  }
  void TearDown() override {
    Services::Clear();
    GameServicesFixture::TearDown();
  }

  // The previous row's service is dropped and the file written before the new one starts, so that
  // it comes up with this row's values.
  void RemoteValues(const std::string& json) {
    Services::Clear();
    std::ofstream(dataDir() / "remote_config.json") << json;
    StartService<RemoteConfigService>();
  }
  // Copies the current device profile and changes only the platform, leaving its other settings
  // alone.
  static void RunningOn(platform::RuntimePlatform running) {
    platform::DeviceProfile profile = platform::Device::profile();
    profile.platform = running;
    platform::Device::Set(profile);
  }
  // What OpenStoreURL opened, and forgets it.
  std::vector<std::string> Opened(std::size_t before) const {
    // Nothing is removed from the application's list: the entries after position `before` are the
    // ones this row opened.
    const auto& all = platform::Application::openedUrls();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
};

TEST_F(StorePages, EachPlatformOpensItsPageOrNone) {
  struct Case {
    const char* name;
    platform::RuntimePlatform running;
    std::string remote;
    std::vector<std::string> opened;
    bool logged;
  };
  using P = platform::RuntimePlatform;
  // An operator's page replaces the shipped one on a phone, but desktop opens nothing even then.
  // An unusable value falls back to the shipped page and logs an error, while a blank one counts
  // as not set and falls back silently.
  const Case cases[] = {
      {"android", P::Android, "{}", {ANDROID_PAGE}, false},
      {"ios", P::IPhonePlayer, "{}", {IOS_PAGE}, false},
      {"desktop", P::LinuxPlayer, "{}", {}, false},
      {"desktop with an operator page",
       P::LinuxPlayer,
       R"({"store_url": "https://ops.example/page"})",
       {},
       false},
      {"an operator page",
       P::Android,
       R"({"store_url": "https://ops.example/page"})",
       {"https://ops.example/page"},
       false},
      {"a script instead of a page", P::IPhonePlayer, R"({"store_url": "javascript:x"})", {IOS_PAGE}, true},
      {"a page without a host", P::Android, R"({"store_url": "https://"})", {ANDROID_PAGE}, true},
      {"a blank operator value", P::Android, R"({"store_url": " "})", {ANDROID_PAGE}, false},
  };
  for (const Case& c : cases) {
    RunningOn(c.running);
    RemoteValues(c.remote);
    ClearLogs();
    const std::size_t before = platform::Application::openedUrls().size();
    VersionGates::OpenStore();  // the update buttons' one path
    EXPECT_EQ(Opened(before), c.opened) << c.name;
    EXPECT_EQ(!loggedErrors().empty(), c.logged) << c.name;
  }
}

}  // namespace
}  // namespace hollin::testing
