// A JSON record round trip of a 1,000-entry document: write, parse and overwrite-read; and the
// reader's parse (with its nesting-depth check) against the floor of nlohmann's plain parse.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json.h"

namespace {

// The values run from 0 without a gap, which lets MakeDocument cast i % 3 straight to a Kind.
PLATFORM_ENUM(Kind, int, Item = 0, Generator = 1, Chest = 2)

struct Position {
  int x = 0;
  int y = 0;
  PLATFORM_RECORD(Position, x, y)
};

// Mixes text, numbers, a flag, an enum, a nested record, a list and an optional, so one entry
// exercises many kinds of field conversion.
struct Entry {
  std::string id;
  int level = 0;
  float progress = 0;
  bool locked = false;
  Kind kind = Kind::Item;
  std::int64_t createdTicks = 0;
  Position position;
  std::vector<int> charges;
  std::optional<std::string> note;
  // The macro sees only the members named in its arguments, so a new member must be added here as
  // well to become part of the record.
  PLATFORM_RECORD(Entry, id, level, progress, locked, kind, createdTicks, position, charges, note)
};

struct Document {
  int version = 1;
  std::vector<Entry> entries;
  platform::json::Extras extras;
  PLATFORM_RECORD(Document, version, entries, extras)
};

// Uses no random or outside input, so every call builds an equal document and the benchmarks that
// read text all work on the same content.
Document MakeDocument() {
  Document document;
  for (int i = 0; i < 1000; ++i) {
    Entry entry;
    entry.id = "item_" + std::to_string(i);
    entry.level = i % 12;
    // Dividing by seven gives mostly values without a short decimal form, such as 1/7, so number
    // formatting and parsing get real work.
    entry.progress = static_cast<float>(i) / 7.0f;
    entry.locked = i % 3 == 0;
    entry.kind = static_cast<Kind>(i % 3);
    // Too large for a double to hold exactly: neighbouring doubles are 128 apart here, so entries
    // 0 and 1 would collapse into one value unless the number stays a 64-bit integer.
    entry.createdTicks = 638000000000000000 + i;
    entry.position = {i % 9, i / 9};
    entry.charges = {i, i + 1, i + 2};
    // Sets the note on 100 of the 1,000 entries; the others keep an empty optional.
    if (i % 10 == 0) entry.note = "note " + std::to_string(i);
    document.entries.push_back(std::move(entry));
  }
  return document;
}

void BM_WriteDocument(benchmark::State& state) {
  const Document document = MakeDocument();
  for (auto _ : state) {
    std::string text = platform::json::ToJson(document);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& state) {
  const std::string text = platform::json::ToJson(MakeDocument());
  for (auto _ : state) {
    Document document = platform::json::FromJson<Document>(text);
    benchmark::DoNotOptimize(document);
  }
  // Counts the bytes of input text, which makes the rate comparable with the two parse-only
  // benchmarks below.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMicrosecond);

void BM_RoundTripDocument(benchmark::State& state) {
  Document document = MakeDocument();
  for (auto _ : state) {
    std::string text = platform::json::ToJson(document);
    // A fresh target each round, so the overwrite starts from defaults and never from the entries
    // of the round before.
    Document copy;
    platform::json::FromJsonOverwrite(text, copy);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_RoundTripDocument)->Unit(benchmark::kMicrosecond);

// Fills no Document, so the gap to BM_ReadDocument shows what turning parsed text into records
// costs.
void BM_ParseText(benchmark::State& state) {
  const std::string text = platform::json::ToJson(MakeDocument());
  for (auto _ : state) benchmark::DoNotOptimize(platform::json::detail::ParseText(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseText)->Unit(benchmark::kMicrosecond);

void BM_PlainParseFloor(benchmark::State& state) {
  const std::string text = platform::json::ToJson(MakeDocument());
  // The parsed tree is a temporary destroyed within the iteration, so its release is timed along
  // with the parse.
  for (auto _ : state) benchmark::DoNotOptimize(platform::json::Value::parse(text.begin(), text.end()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainParseFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
