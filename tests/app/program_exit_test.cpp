// The game's executable ends without freeing what it made: what its quit saved and what the cloud
// database committed must be on disk all the same, for the next start to read. What it prints is news,
// so a start with nothing wrong prints no warning and no error.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cloud/server_store.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/read_file.h"
#include "platform/testing/engine_fixture.h"
#include "save/game_data/game_state_files.h"
#include "save/game_data/path_constants.h"
#include "tests/app/spawn_process.h"
#include "tests/platform/engine/content_test_support.h"

namespace hollin::app {
namespace {

namespace fs = std::filesystem;

// The exit status of `hollin --headless --frames 60` on `data`, both output streams written to
// `output`; -1 when it did not start or did not exit by itself.
int RunGame(const fs::path& data, const fs::path& output = "/dev/null") {
  const std::string content = (platform::testing::SourceDir() / "content").string();
  const int outputFd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (outputFd < 0) return -1;
  const pid_t pid = SpawnProcess(
      {HOLLIN_EXECUTABLE, "--headless", "--frames", "60", "--content", content, "--data", data.string()},
      outputFd);
  close(outputFd);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::vector<std::string> UserIds(const fs::path& data) {
  platform::cloud::ServerStore::Options options;
  options.file = data / "cloud.sqlite";
  std::vector<std::string> uids;
  for (const auto& user : platform::cloud::MakeServerStore(options)->ListUsers()) uids.push_back(user.uid);
  return uids;
}

class ProgramExitTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hollin-exit-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    data_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  fs::path data_;
};

TEST_F(ProgramExitTest, WhatTheRunSavedAndCommittedIsReadByTheNextStart) {
  ASSERT_EQ(RunGame(data_), 0);
  GameStateFiles files(PathConstants::ForSlot(data_, 0));
  const GameStateLoad first = files.Load();
  ASSERT_EQ(first.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(first.source, GameStateSource::Main);
  // The quit's preferences are written on a worker, which the exit waited for: the file is whole.
  EXPECT_FALSE(fs::exists(data_ / "prefs.json.tmp"));
  {
    platform::testing_support::LoggedErrors errors;
    platform::PlayerPrefs::SetStorageFolder(data_);
    EXPECT_TRUE(errors.messages().empty());
    // The signed-up player's id (saved at sign-in) and the clock offset (saved at its sync).
    EXPECT_FALSE(platform::PlayerPrefs::GetString("FIREBASE_DEVICE_SAVED_USER_ID").empty());
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("TimeProviderLocalOffsetValue"));
    platform::PlayerPrefs::SetStorageFolder({});
  }
  // The sign-up was committed to the write-ahead log, which the exit left for the next opening.
  const std::vector<std::string> users = UserIds(data_);
  ASSERT_EQ(users.size(), 1u);

  // The next start signs the same player in again from the kept session and database.
  ASSERT_EQ(RunGame(data_), 0);
  EXPECT_EQ(UserIds(data_), users);
  const GameStateLoad second = GameStateFiles(PathConstants::ForSlot(data_, 0)).Load();
  ASSERT_EQ(second.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(second.result.data.dataCreationTimestamp, first.result.data.dataCreationTimestamp);
}

// The warnings and errors among the printed lines.
std::vector<std::string> Complaints(const fs::path& output) {
  std::vector<std::string> lines;
  std::istringstream printed(platform::ReadWholeFile(output).value_or(""));
  for (std::string line; std::getline(printed, line);) {
    for (const char* mark : {"Warning: ", "Error: ", "Exception: "}) {
      if (line.starts_with(mark)) lines.push_back(line);
    }
  }
  return lines;
}

TEST_F(ProgramExitTest, AFirstStartAndTheNextPrintNoWarning) {
  const fs::path output = data_.parent_path() / (data_.filename().string() + ".out");
  for (const char* start : {"first start", "next start"}) {
    SCOPED_TRACE(start);
    ASSERT_EQ(RunGame(data_, output), 0);
    EXPECT_EQ(Complaints(output), std::vector<std::string>());
  }
  fs::remove(output);
}

}  // namespace
}  // namespace hollin::app
