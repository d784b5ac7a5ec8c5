// The game's executable on a new device and at its next start: what it prints is news, so a start
// with nothing wrong prints no warning and no error.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/read_file.h"
#include "platform/testing/engine_fixture.h"

// Runs the real executable as a child process twice on one data folder and searches its printed
// lines for warnings and errors. RunGame turns a failed run into a short note in place of the
// output, and Complaints recognises those notes too, so a crash cannot pass as silence.
extern char** environ;

namespace hollin::app {
namespace {

namespace fs = std::filesystem;

class QuietStartTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "hollin-quiet-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the folder's name is known only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // What `hollin --headless` printed on both streams, or a note when it did not end by itself with 0.
  std::string RunGame() {
    const fs::path output = folder_ / "output.txt";
    const std::string content = (platform::testing::SourceDir() / "content").string();
    const std::string data = (folder_ / "data").string();
    std::vector<std::string> args{HOLLIN_EXECUTABLE, "--headless", "--frames", "240",
                                  "--content",       content,      "--data",   data};
    std::vector<char*> argv;
    // These pointers lead into `args`, which must stay unchanged until the spawn; the null after
    // them ends the list.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Must follow the opening of standard output: added earlier, it would send errors to the
    // test's own output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The status is read only after waitpid has returned this child, since the checks stop at the
    // first failure.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return "the game did not end by itself";
    return platform::ReadWholeFile(output).value_or("no output file");
  }

  static std::vector<std::string> Complaints(const std::string& printed) {
    std::vector<std::string> lines;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
      // The last two marks match the beginnings of RunGame's own notes, so keep them in step.
      for (const char* mark : {"Warning: ", "Error: ", "Exception: ", "the game ", "no output "}) {
        if (line.starts_with(mark)) lines.push_back(line);
      }
    }
    return lines;
  }

  fs::path folder_;
};

TEST_F(QuietStartTest, AFirstStartAndTheNextPrintNoWarning) {
  for (const char* start : {"first start", "next start"}) {
    SCOPED_TRACE(start);
    // The second round finds the data the first one left, while the output file is truncated for
    // each run.
    const std::string printed = RunGame();
    EXPECT_EQ(Complaints(printed), std::vector<std::string>()) << printed;
  }
}

}  // namespace
}  // namespace hollin::app
