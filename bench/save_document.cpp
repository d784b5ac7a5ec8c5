// Saving and loading the save document through the game's files at 4 KB, 32.5 KB (a realistic player:
// full board, stash and five event boards), 100 KB, 1 MB and 10 MB, each beside its floor timed in the
// same iterations: for a save, writing the same bytes to a temporary file, fsync, rename and folder
// fsync; for a load, reading the file and nlohmann::json::parse. The "ratio" counter is the game's time
// over the floor's. Run with --benchmark_repetitions=5 for medians. The files go to the temporary folder,
// or to the working folder where that is a tmpfs (fsync there costs nothing), or to HOLLIN_BENCH_SAVE_DIR.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/engine/json.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_state_files.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using hollin::GameData;
using platform::json::Value;

constexpr std::int64_t REALISTIC = -1;  // the size argument of the realistic document

fs::path Folder() {
  // Never destroyed: the exit hook is registered while the path is still being made, so it runs after
  // the destructor of a plain static path and would read a freed one.
  static const fs::path* const folder = [] {
    fs::path root = fs::temp_directory_path();
    struct statfs about {};
    if (::statfs(root.c_str(), &about) == 0 && about.f_type == TMPFS_MAGIC) root = ".";
    if (const char* chosen = std::getenv("HOLLIN_BENCH_SAVE_DIR")) root = chosen;
    auto* path = new fs::path(root / ("hollin_bench_save_" + std::to_string(::getpid())));
    fs::create_directories(*path);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(*folder, ignored);
    });
    return path;
  }();
  return *folder;
}

// One board cell as the inventory writes it.
Value Item(int n) {
  static const char* const TEMPLATES[] = {"axe_", "chest_", "wood_", "grill_", "chili_", "lockedslot_"};
  Value cooldown = {{"activations", n % 5},
                    {"cooldownEndTimestamp", 1'700'000'000 + n},
                    {"charges", n % 7},
                    {"chargingTimestamp", 1'700'000'000 - n}};
  Value components = Value::array();
  if (n % 3 == 0) {
    components.push_back({{"$type", "GeneratorComponent"}, {"index", 0}, {"cooldownData", cooldown}});
  } else if (n % 3 == 1) {
    components.push_back({{"$type", "ConsumableComponent"}});
  } else {
    components.push_back(
        {{"$type", "TimeLockComponent"}, {"unlockingAtTimestamp", 0}, {"isUnlocking", false}});
  }
  return {
      {"templateId", TEMPLATES[n % 6] + std::to_string(n % 9)}, {"position", n}, {"components", components}};
}

Value Board(int cells, int first) {
  Value items = Value::array();
  for (int i = 0; i < cells; ++i) items.push_back(Item(first + i));
  return {{"size", cells}, {"columns", 7}, {"items", items}};
}

// A player with a full 63-cell board, a 20-cell stash and five 28-cell event boards.
GameData RealisticDocument() {
  GameData data = GameData::NewDocument(1'700'000'000);
  data.deviceId = "device-5f2c";
  data.Record("inventoryData")["inventory"] = Board(63, 0);
  data.Record("inventoryData")["stash"] = Board(20, 63);
  Value events = Value::array();
  for (int e = 0; e < 5; ++e)
    events.push_back({{"eventId", "event_" + std::to_string(e)}, {"board", Board(28, 100 * e)}});
  data.Record("mergeEventsData")["boards"] = std::move(events);
  data.Record("currencyData")["amounts"] = {{"coins", 12'345}, {"gems", 67}, {"energy", 88}};
  data.Record("playerLevelData")["level"] = 23;
  return data;
}

// Board-like records until the document reaches `bytes`.
GameData SizedDocument(std::int64_t bytes) {
  if (bytes == REALISTIC) return RealisticDocument();
  GameData data = GameData::NewDocument(1'700'000'000);
  Value& items = data.Record("mergeGridsData")["grids"];
  items = Value::array();
  const auto base = static_cast<std::int64_t>(data.ToJson().size());
  // Each round adds what the items so far say is missing: a few rounds, a little over the size.
  for (std::int64_t size = base; size < bytes; size = static_cast<std::int64_t>(data.ToJson().size())) {
    const std::int64_t count = static_cast<std::int64_t>(items.size());
    const std::int64_t perItem = count == 0 ? 200 : std::max<std::int64_t>(1, (size - base) / count);
    for (std::int64_t add = std::max<std::int64_t>(1, (bytes - size) / perItem); add > 0; --add) {
      items.push_back(Item(static_cast<int>(items.size())));
    }
  }
  return data;
}

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The floor of a save: the same bytes to a temporary file, fsync, rename, folder fsync.
void PlainAtomicWrite(const fs::path& file, const std::string& bytes, benchmark::State& state) {
  const fs::path temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && folder >= 0 && ::fsync(folder) == 0;
  if (folder >= 0) ::close(folder);
  if (!ok) state.SkipWithError("the floor's write failed");
}

std::string PlainRead(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

void Report(benchmark::State& state, double game, double floor, std::size_t bytes) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["KB"] = static_cast<double>(bytes) / 1000.0;
  state.counters["game_ms"] = 1000.0 * game / iterations;
  state.counters["floor_ms"] = 1000.0 * floor / iterations;
  state.counters["ratio"] = floor > 0 ? game / floor : 0;
}

// A save as the game makes it: the document's text, written to the game's files while it is made.
void BM_SaveDocument(benchmark::State& state) {
  const GameData data = SizedDocument(state.range(0));
  const std::size_t bytes = data.ToJson().size();
  hollin::GameStateFiles files(hollin::PathConstants::ForSlot(Folder(), 0));
  const fs::path plain = Folder() / "plain_save.json";
  double game = 0;
  double floor = 0;
  std::string buffer;  // the save service writes each save into the last one's string
  for (auto _ : state) {
    const auto start = Clock::now();
    hollin::GameStateFiles::StreamedWrite write(files, nullptr);
    data.WriteJson(buffer, write.Listener());
    if (!write.Finish(buffer).empty()) state.SkipWithError("the save failed");
    const auto saved = Clock::now();
    const std::string text = data.ToJson();  // the floor writes bytes it already has
    const auto floorStart = Clock::now();
    PlainAtomicWrite(plain, text, state);
    const auto end = Clock::now();
    game += Seconds(saved - start);
    floor += Seconds(end - floorStart);
    state.SetIterationTime(Seconds(saved - start));
  }
  Report(state, game, floor, bytes);
}

// A load as the game makes it at start: main file and checksum read, checked, parsed, migrated.
void BM_LoadDocument(benchmark::State& state) {
  const GameData data = SizedDocument(state.range(0));
  const std::string json = data.ToJson();
  hollin::GameStateFiles files(hollin::PathConstants::ForSlot(Folder(), 1));
  if (!files.Write(json).empty()) state.SkipWithError("the save failed");
  const fs::path plain = Folder() / "plain_load.json";
  PlainAtomicWrite(plain, json, state);
  double game = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    {
      hollin::GameStateLoad load = files.Load();
      if (load.result.status != hollin::ReadGameDataStatus::Success) state.SkipWithError("the load failed");
      benchmark::DoNotOptimize(load);
    }
    const auto loaded = Clock::now();
    {
      nlohmann::json document = nlohmann::json::parse(PlainRead(plain));
      benchmark::DoNotOptimize(document);
    }
    const auto end = Clock::now();
    game += Seconds(loaded - start);
    floor += Seconds(end - loaded);
    state.SetIterationTime(Seconds(loaded - start));
  }
  Report(state, game, floor, json.size());
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (std::int64_t bytes : {std::int64_t{4'000}, REALISTIC, std::int64_t{100'000}, std::int64_t{1'000'000},
                             std::int64_t{10'000'000}}) {
    benchmark->Arg(bytes);
  }
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SaveDocument)->Apply(Sizes);
BENCHMARK(BM_LoadDocument)->Apply(Sizes);

}  // namespace
