// Saving and loading a 1 MB save document through the game's files, against the floor of writing and
// renaming the same bytes plainly.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/engine/atomic_file.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_state_files.h"

namespace {

namespace fs = std::filesystem;
using hollin::GameData;

fs::path Folder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("hollin_bench_save_" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// About 1 MB of board-like records.
GameData MegabyteDocument() {
  GameData data = GameData::NewDocument(1'700'000'000);
  platform::json::Value& grids = data.Record("mergeGridsData")["grids"];
  grids = platform::json::Value::array();
  for (int i = 0; data.ToJson().size() < 1'000'000 && i < 100'000; i += 500) {
    for (int j = 0; j < 500; ++j) {
      grids.push_back({{"x", (i + j) % 9},
                       {"y", (i + j) / 9},
                       {"id", "item_generator_" + std::to_string(i + j)},
                       {"properties", {{"charges", 3}, {"timestamp", 1'700'000'000 + i + j}}}});
    }
  }
  return data;
}

void BM_SaveDocument(benchmark::State& state) {
  const GameData data = MegabyteDocument();
  hollin::GameStateFiles files(hollin::PathConstants::ForSlot(Folder(), 0));
  for (auto _ : state) {
    const std::string json = data.ToJson();
    if (!files.Write(json).empty()) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.ToJson().size()));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_LoadDocument(benchmark::State& state) {
  const GameData data = MegabyteDocument();
  hollin::GameStateFiles files(hollin::PathConstants::ForSlot(Folder(), 1));
  files.Write(data.ToJson());
  for (auto _ : state) {
    hollin::GameStateLoad load = files.Load();
    if (load.result.status != hollin::ReadGameDataStatus::Success) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

void BM_PlainWriteRenameFloor(benchmark::State& state) {
  const std::string json = MegabyteDocument().ToJson();
  const fs::path file = Folder() / "plain.json";
  for (auto _ : state) {
    if (!platform::WriteFileAtomically(file, json).empty()) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_PlainWriteRenameFloor)->Unit(benchmark::kMillisecond);

void BM_PlainReadFloor(benchmark::State& state) {
  const std::string json = MegabyteDocument().ToJson();
  const fs::path file = Folder() / "plain_read.json";
  platform::WriteFileAtomically(file, json);
  for (auto _ : state) benchmark::DoNotOptimize(hollin::ReadWholeFile(file));
}
BENCHMARK(BM_PlainReadFloor)->Unit(benchmark::kMillisecond);

}  // namespace
