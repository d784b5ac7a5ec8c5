/*
 * Checks which store page the force-update button opens on a given platform. The fixture sets the
 * device's platform and a remote minimum version, boots into the blocking screen, presses its
 * button and hands back only the addresses opened by that press.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "save/version_gates/force_update_scene_controller.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin::testing {
namespace {

class ForceUpdateStorePage : public GameBootFixture {
 protected:
  // Boots a build below the remote minimum on `running` and presses the force-update screen's button.
  std::vector<std::string> PressUpdateOn(platform::RuntimePlatform running) {
    platform::DeviceProfile profile = platform::Device::profile();
    profile.platform = running;
    platform::Device::Set(profile);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Boot runs.
    std::ofstream(dataDir() / "remote_config.json") << R"({"min_client_version": "9.0"})";
    EXPECT_FALSE(Boot(300)) << "the boot holds at the force-update screen";
    ForceUpdateSceneController* screen = ForceUpdateSceneController::Get();
    if (!screen || !screen->View() || !screen->View()->updateButton) {
      // Returning an empty list alone would satisfy the desktop test, so the missing screen is
      // recorded as a failure first.
      ADD_FAILURE() << "no force-update screen with its button";
      return {};
    }
    // The list of opened addresses is shared by the whole application; counting first keeps
    // earlier entries out of the result.
    const std::size_t before = platform::Application::openedUrls().size();
    screen->View()->updateButton->onClick.Invoke();
    const auto& all = platform::Application::openedUrls();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
};

TEST_F(ForceUpdateStorePage, TheUpdateButtonOpensTheAndroidPage) {
  EXPECT_EQ(PressUpdateOn(platform::RuntimePlatform::Android),
            (std::vector<std::string>{"https://hollin.example/store/android"}));
}

TEST_F(ForceUpdateStorePage, OnADesktopTheUpdateButtonOpensNothing) {
  EXPECT_TRUE(PressUpdateOn(platform::RuntimePlatform::LinuxPlayer).empty());
}

}  // namespace
}  // namespace hollin::testing
