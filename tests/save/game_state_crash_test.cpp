#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/application.h"
#include "save/game_data/game_state_files.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

// A child saves in a tight loop and reports each completed save through a pipe; it is killed after a random
// number of them, mid-save. The files must then hold the last completed save or the one being written.
class GameStateCrashTest : public testing::GameServicesFixture {};

std::string Document(uint32_t counter) {
  // Big enough that a kill often lands inside a write.
  return "{\"version\":10,\"lastRecordedUtcTime\":" + std::to_string(counter) + ",\"padding\":\"" +
         std::string(16 * 1024, 'x') + "\"}";
}

[[noreturn]] void SaveForever(const GameStatePaths& paths, int reportFd, uint32_t first) {
  GameStateFiles files(paths);
  for (uint32_t counter = first;; ++counter) {
    if (!files.Write(Document(counter)).empty()) ::_exit(2);
    if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(3);
  }
}

TEST_F(GameStateCrashTest, KilledSaveLeavesTheLastOrTheNextSave) {
  // A memory-backed folder keeps the flushes cheap; a kill does not lose the page cache anyway.
  fs::path folder =
      fs::exists("/dev/shm") ? fs::path("/dev/shm") : platform::Application::persistentDataPath();
  folder /= "hollin_crash_" + std::to_string(::getpid());
  fs::create_directories(folder);
  const GameStatePaths paths = PathConstants::ForSlot(folder, 0);
  std::mt19937 random(20261227);
  uint32_t lastCompleted = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(paths, pipeFds[1], lastCompleted + 1);
    }
    ::close(pipeFds[1]);
    const int savesBeforeKill = std::uniform_int_distribution<int>(1, 4)(random);
    uint32_t reported = lastCompleted;
    for (int i = 0; i < savesBeforeKill; ++i) ASSERT_EQ(::read(pipeFds[0], &reported, sizeof reported), 4);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
    while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) {
    }
    ::close(pipeFds[0]);

    GameStateFiles files(paths);
    GameStateLoad load = files.Load();
    ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
    ASSERT_FALSE(load.isFresh);
    const int64_t loaded = load.result.data.lastRecordedUtcTime;
    ASSERT_TRUE(loaded == reported || loaded == reported + 1) << "loaded " << loaded << ", last " << reported;
    lastCompleted = static_cast<uint32_t>(loaded);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace hollin
