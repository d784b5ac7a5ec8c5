// The whole start of the game as a player's machine runs it: `hollin --headless --frames 60` on a new
// data folder (so the saves, the sign-in and both cloud databases are made from nothing), timed from
// spawning the process to its exit, beside its floor in the same iterations: a process that only reads
// and parses every JSON file of content/ (bench/floor/parse_content.cpp). The "ratio" counter is the
// game's time over the floor's. Run with --benchmark_repetitions=5 for medians; HOLLIN_BENCH_GAME names
// another hollin binary to time (an older build, for a before-and-after).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path CONTENT = std::filesystem::path(HOLLIN_SOURCE_DIR) / "content";

// Runs the program with its output thrown away; the seconds from spawn to exit, or a negative number
// when it could not start or failed.
double Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_HeadlessStart(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "hollin-bench-start";
  const char* other = std::getenv("HOLLIN_BENCH_GAME");
  const std::string executable = other != nullptr && *other != '\0' ? other : HOLLIN_EXECUTABLE;
  const std::vector<std::string> game{executable,  "--headless",     "--frames", "60",
                                      "--content", CONTENT.string(), "--data",   data.string()};
  const std::vector<std::string> floor{HOLLIN_PARSE_CONTENT, CONTENT.string()};
  double gameTotal = 0;
  double floorTotal = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    const double gameSeconds = Run(game);
    const double floorSeconds = Run(floor);
    if (gameSeconds < 0 || floorSeconds < 0) {
      state.SkipWithError(gameSeconds < 0 ? "the game's start failed" : "the floor failed");
      break;
    }
    gameTotal += gameSeconds;
    floorTotal += floorSeconds;
    state.SetIterationTime(gameSeconds);
  }
  std::filesystem::remove_all(data);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["game_ms"] = 1000.0 * gameTotal / iterations;
  state.counters["floor_ms"] = 1000.0 * floorTotal / iterations;
  state.counters["ratio"] = floorTotal > 0 ? gameTotal / floorTotal : 0;
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
