// The data folder holds the save, the user id and the sign-in keys: whatever the umask, the engine
// makes it its owner's only, writes files there 0600, and takes wider modes off what is already there.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content_test_support.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/player_prefs.h"

namespace platform {
namespace {

using testing_support::TempFolder;

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

void WriteWithMode(const std::filesystem::path& file, mode_t mode) {
  std::ofstream(file) << "{}";
  ::chmod(file.c_str(), mode);
}

// A umask of 000 for the test's length: the widest a user's shell can hand the game.
class OwnerOnlyDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = ::umask(0); }
  void TearDown() override { ::umask(previous_); }

  TempFolder root_;
  mode_t previous_ = 0;
};

TEST_F(OwnerOnlyDataFolderTest, TheEngineMakesThePrivateFolderAndTightensWhatIsThere) {
  const auto data = root_.path() / "hollin" / "device";
  std::filesystem::create_directories(data / "slots");
  ::chmod(data.c_str(), 0777);
  ::chmod((data / "slots").c_str(), 0775);
  WriteWithMode(data / "gameStateData.json", 0666);
  WriteWithMode(data / "slots" / "gameStateData_slot1.json", 0644);
  // Outside the folder, reached through a link inside it: not the engine's to change.
  WriteWithMode(root_.path() / "elsewhere.txt", 0644);
  std::filesystem::create_symlink(root_.path() / "elsewhere.txt", data / "link");

  EngineOptions options;
  options.dataDir = data;
  Engine::Create(options);
  EXPECT_EQ(ModeOf(data), 0700u);
  EXPECT_EQ(ModeOf(data / "slots"), 0700u);
  EXPECT_EQ(ModeOf(data / "gameStateData.json"), 0600u);
  EXPECT_EQ(ModeOf(data / "slots" / "gameStateData_slot1.json"), 0600u);
  EXPECT_EQ(ModeOf(root_.path() / "elsewhere.txt"), 0644u);

  PlayerPrefs::SetString("USER_ID", "player");
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  EXPECT_EQ(ModeOf(data / "prefs.json"), 0600u);
  Engine::Shutdown();
}

TEST_F(OwnerOnlyDataFolderTest, NewFoldersAndParentsAreOwnerOnly) {
  const auto data = root_.path() / "share" / "hollin" / "device";
  EngineOptions options;
  options.dataDir = data;
  Engine::Create(options);
  Engine::Shutdown();
  for (const auto& folder : {root_.path() / "share", root_.path() / "share" / "hollin", data})
    EXPECT_EQ(ModeOf(folder), 0700u) << folder;
}

TEST_F(OwnerOnlyDataFolderTest, AtomicWritesLeaveOnlyOwnerReadableFiles) {
  const auto file = root_.path() / "gameStateData.json";
  // A target and a temporary left wide by an older build: the rename must not carry either mode over.
  WriteWithMode(file, 0666);
  WriteWithMode(root_.path() / "gameStateData.json.tmp", 0666);
  ASSERT_EQ(WriteFileAtomically(file, "{\"version\": 10}"), "");
  EXPECT_EQ(ModeOf(file), 0600u);
  ASSERT_EQ(WriteFileAtomically(root_.path() / "fresh.chk", "AB"), "");
  EXPECT_EQ(ModeOf(root_.path() / "fresh.chk"), 0600u);
}

}  // namespace
}  // namespace platform
