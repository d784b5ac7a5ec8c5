// The display server can go away under the window at any moment (a closed remote session, a crashed
// server). Xlib then ends the process from inside whatever call found it gone; the game instead ends
// the run as a quit ends it: the save is written and nothing is destroyed under live objects.
// Needs Xvfb; under CI=true its absence fails the test.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/engine_fixture.h"
#include "save/game_data/game_state_files.h"
#include "save/game_data/path_constants.h"
#include "tests/app/spawn_process.h"

namespace hollin::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* XVFB = "/usr/bin/Xvfb";

// Reads `from` up to and including the first line that holds `until` (or to its end), appending to `read`.
bool ReadUntil(std::FILE* from, const std::string& until, std::string& read) {
  char* line = nullptr;
  std::size_t size = 0;
  bool found = false;
  while (!found && getline(&line, &size, from) != -1) {
    read += line;
    found = !until.empty() && std::string_view(line).find(until) != std::string_view::npos;
  }
  std::free(line);
  return found;
}

class DisplayLostTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(XVFB)) {
      const char* ci = std::getenv("CI");
      if (ci != nullptr && std::string_view(ci) == "true") FAIL() << XVFB << " is missing (scripts/setup)";
      GTEST_SKIP() << XVFB << " is missing";
    }
    std::string pattern = (fs::temp_directory_path() / "hollin-display-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    data_ = pattern;
  }
  void TearDown() override {
    for (pid_t pid : {game_, xvfb_}) {
      if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    std::error_code ignored;
    if (!data_.empty()) fs::remove_all(data_, ignored);
  }

  // Starts a virtual display on a free number and returns its name (":N").
  std::string StartDisplay() {
    int fds[2];
    // Xvfb writes on a descriptor it is given by number, so this one is inherited.
    if (pipe(fds) != 0) return {};
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    xvfb_ = SpawnProcess(
        {XVFB, "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x1000x24", "-nolisten", "tcp"},
        devNull);
    close(devNull);
    close(fds[1]);
    std::FILE* reader = fdopen(fds[0], "r");
    std::string number;
    ReadUntil(reader, "\n", number);
    std::fclose(reader);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    return number.empty() ? std::string() : ":" + number;
  }

  fs::path data_;
  pid_t xvfb_ = -1;
  pid_t game_ = -1;
};

TEST_F(DisplayLostTest, TheRunEndsAsAQuitWithTheGameSaved) {
  const std::string display = StartDisplay();
  ASSERT_FALSE(display.empty()) << "Xvfb gave no display";

  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  const std::string content = (platform::testing::SourceDir() / "content").string();
  game_ = SpawnProcess({HOLLIN_EXECUTABLE, "--content", content, "--data", data_.string()}, fds[1],
                       {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"});
  close(fds[1]);
  ASSERT_GT(game_, 0);
  std::FILE* output = fdopen(fds[0], "r");
  std::string printed;
  const bool booted = ReadUntil(output, "Boot took", printed);

  kill(xvfb_, SIGKILL);
  waitpid(xvfb_, nullptr, 0);
  xvfb_ = -1;
  ReadUntil(output, "", printed);
  std::fclose(output);
  int status = 0;
  ASSERT_EQ(waitpid(game_, &status, 0), game_);
  game_ = -1;

  ASSERT_TRUE(booted) << printed;
  ASSERT_TRUE(WIFEXITED(status)) << printed;
  EXPECT_EQ(WEXITSTATUS(status), 1) << printed;
  EXPECT_NE(printed.find("hollin: the display went away; the game is saved and stops"), std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("AddressSanitizer"), std::string::npos) << printed;
  const GameStateLoad saved = GameStateFiles(PathConstants::ForSlot(data_, 0)).Load();
  EXPECT_EQ(saved.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(saved.source, GameStateSource::Main);
  EXPECT_FALSE(fs::exists(data_ / "prefs.json.tmp"));
}

}  // namespace
}  // namespace hollin::app
