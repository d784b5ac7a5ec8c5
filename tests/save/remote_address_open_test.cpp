// The privacy and terms addresses come from the remote configuration: only an https address with a
// host is opened, on the privacy consent screen as in the settings (both open through
// OpenRemoteAddress); anything else is logged and nothing opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/scenes/scene_handler.h"
#include "platform/canvas/button.h"
#include "platform/engine/application.h"
#include "save/remote_config/open_remote_address.h"
#include "save/remote_config/remote_config_service.h"
#include "save/splash/privacy_consent_scene_controller.h"
#include "tests/save/remote_config_test_source.h"
#include "tests/save/save_services_fixture.h"

namespace hollin {
namespace {

struct AddressCase {
  std::string address;
  bool opened;
};

const AddressCase ADDRESSES[] = {
    {"", false},
    {"http://hollin.example/privacy", false},
    {"javascript:alert(1)", false},
    {"intent://hollin.example#Intent;scheme=https;end", false},
    {"file:///etc/passwd", false},
    {"https:///x", false},
    {"https://hollin.example/privacy", true},
};

class RemoteAddressOpenTest : public testing::SaveServicesFixture {
 protected:
  void TearDown() override {
    SceneHandler::Reset();
    RemoteConfigService::SetSource(nullptr);
    SaveServicesFixture::TearDown();
  }
};

TEST_F(RemoteAddressOpenTest, OnTheConsentScreenOnlyAnHttpsAddressWithAHostOpens) {
  for (const AddressCase& c : ADDRESSES) {
    SCOPED_TRACE(c.address);
    auto source = std::make_shared<testing::ScriptedRemoteConfig>();
    RemoteConfigService::SetSource(source);
    auto started = Services::Start(Services::Register<RemoteConfigService>());
    source->answer.TrySetResult({{"privacy_url", c.address}, {"terms_url", c.address}});
    ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); }));
    auto loaded = SceneHandler::LoadController<PrivacyConsentSceneController>();
    ASSERT_TRUE(
        RunUntil([&] { return loaded.IsCompleted() && PrivacyConsentSceneController::Get() != nullptr; }));

    ClearLogs();
    const std::size_t before = platform::Application::openedUrls().size();
    PrivacyConsentSceneView& view = *PrivacyConsentSceneController::Get()->View();
    view.privacyButton->onClick.Invoke();
    view.termsButton->onClick.Invoke();
    ASSERT_EQ(platform::Application::openedUrls().size(), before + (c.opened ? 2 : 0));
    if (c.opened) {
      EXPECT_EQ(platform::Application::openedUrls().back(), c.address);
    }
    // Each refused tap says which key held what could not be opened.
    EXPECT_EQ(loggedErrors().size(), c.opened ? 0u : 2u);
    if (!c.opened) {
      EXPECT_NE(loggedErrors().front().find("\"privacy_url\""), std::string::npos);
    }

    SceneHandler::Reset();
    Services::Clear();
  }
}

}  // namespace
}  // namespace hollin
