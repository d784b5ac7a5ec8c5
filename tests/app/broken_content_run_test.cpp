// A run on item content the board cannot be played on stops: the headless run exits non-zero and
// writes no save over what the player has (a run of the game's content saves within its first frames).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "tests/platform/engine/content_test_support.h"

namespace hollin::app {
namespace {

namespace fs = std::filesystem;

class BrokenContentRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGame();
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(HOLLIN_SOURCE_DIR) / "content", root_ / "content", fs::copy_options::recursive);
  }
  void TearDown() override {
    // What a run leaves in the process, as the boot fixtures empty it; the collection stays loaded
    // between runs of one process, so the next test gets the game's own content again.
    SceneHandler::Reset();
    ResetFrameHooks();
    TimeProviderStatic::Reset();
    UninstallGame();
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
    fs::remove_all(root_);
  }

  // The exit code of `hollin --headless --frames 120 --content ... --data ...`; the boot takes fewer.
  int Run() {
    platform::ContentRoot::SetPath(root_ / "content");
    platform::ConfigsCollection::Reload();
    const std::string content = (root_ / "content").string();
    const std::string data = (root_ / "data").string();
    std::vector<const char*> argv = {"hollin",    "--headless",    "--frames", "120",
                                     "--content", content.c_str(), "--data",   data.c_str()};
    ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.error, "");
    return RunApp(parsed.options);
  }

  bool SaveWritten() const {
    for (const char* name : {"gameStateData.json", "gameStateData.json.chk", "gameStateData.json.bak"})
      if (fs::exists(root_ / "data" / name)) return true;
    return false;
  }

  // A folder of its own, so two runs of this test at once cannot share it.
  const platform::testing_support::TempFolder folder_;
  const fs::path root_ = folder_.path();
};

TEST_F(BrokenContentRunTest, AMissingItemFieldStopsTheRunWithoutASave) {
  // wood_3 without its tier: read as tier 0, it would sit in the wood family twice.
  std::ofstream(root_ / "content/configs/merge_board/items/wood_3.json")
      << R"({"id": "wood_3", "family": "wood", "itemSprite": {"$sprite": "wood_3"}})";
  ::testing::internal::CaptureStderr();
  const int code = Run();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_FALSE(SaveWritten());
  EXPECT_NE(printed.find("MergeItemConfig 'wood_3' in "), std::string::npos) << printed;
  EXPECT_NE(printed.find("wood_3.json: field 'tier': missing"), std::string::npos) << printed;
}

}  // namespace
}  // namespace hollin::app
