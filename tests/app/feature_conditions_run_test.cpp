// The features a new player starts with, as a headless run of the game's content writes them into the
// save: "Shop" and "RatingPopup" by their condition groups, "AllowDailyMissions" not before level 3, and
// "RatingPopup" kept off by an operator's remote condition group set on the cloud backend.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/command_line.h"
#include "app/game_boot.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "tests/platform/engine/content_test_support.h"
#include "tools/hollin_cloud/hollin_cloud_tool.h"

namespace hollin::app {
namespace {

namespace fs = std::filesystem;

class FeatureConditionsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGame();
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    SceneHandler::Reset();
    ResetFrameHooks();
    TimeProviderStatic::Reset();
    UninstallGame();
    platform::ConfigsCollection::Reload();
    fs::remove_all(root_);
  }

  // `hollin --headless --frames 300 --data <player> --cloud <cloud>` on the game's content.
  int Run(const std::string& player) {
    const std::string data = (root_ / player).string();
    const std::string cloud = (root_ / "cloud.sqlite").string();
    std::vector<const char*> argv = {"hollin", "--headless", "--frames", "300",
                                     "--data", data.c_str(), "--cloud",  cloud.c_str()};
    ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.error, "");
    return RunApp(parsed.options);
  }

  // `hollin-cloud --cloud <cloud> set-remote KEY VALUE`
  int SetRemote(const std::string& key, const std::string& value) {
    std::ostringstream out;
    std::ostringstream err;
    return tools::RunHollinCloud({"--cloud", (root_ / "cloud.sqlite").string(), "set-remote", key, value},
                                 out, err);
  }

  std::vector<std::string> SavedFeatures(const std::string& player) {
    std::ifstream file(root_ / player / "gameStateData.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto document = platform::json::Value::parse(text);
    return document.at("featureData").at("enabledFeatures").get<std::vector<std::string>>();
  }

  // A folder of its own, so two runs of this test at once cannot share it.
  const platform::testing_support::TempFolder folder_;
  const fs::path root_ = folder_.path();
};

using Features = std::vector<std::string>;

TEST_F(FeatureConditionsRunTest, ANewPlayerHasTheFeaturesTheirGroupsSwitchOnUnlessARemoteGroupSaysOtherwise) {
  ASSERT_EQ(Run("first"), 0);
  EXPECT_EQ(SavedFeatures("first"), (Features{"Shop", "RatingPopup"})) << "daily missions wait for level 3";

  // A rating popup only within a range a year ahead, for every new player.
  ASSERT_EQ(
      SetRemote(
          "matcher_feature_rating_popup",
          R"({"EvaluationType":1,"Matchers":[{"MatcherType":"games.velmora.tarnwick.WithinDateRangeMatcher, )"
          R"(Gamecode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null","MatcherData":)"
          R"("{\"from\":\"01/01/2099 00:00:00\",\"to\":\"12/31/2099 00:00:00\",\"utcTime\":true}"}]})"),
      0);
  ASSERT_EQ(Run("second"), 0);
  EXPECT_EQ(SavedFeatures("second"), (Features{"Shop"}));

  // A value that does not read leaves the asset's set in place.
  ASSERT_EQ(SetRemote("matcher_feature_rating_popup", R"({"EvaluationType":1,"Matchers":[)"), 0);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(Run("third"), 0);
  const std::string printed =
      ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(SavedFeatures("third"), (Features{"Shop", "RatingPopup"}));
  EXPECT_NE(
      printed.find("Remote matcher group matcher_feature_rating_popup does not parse; using the asset's set"),
      std::string::npos)
      << printed;
}

}  // namespace
}  // namespace hollin::app
