// A cloud correction document of 2,000 entries checked and written over a 2,000-key table
// (LocaDiffValidation::Validated, then LanguageData::ApplyDiff), beside its floor: the same texts
// scanned once for their characters and placeholders and written into a plain hash map under their
// lower-cased keys.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/text/strings.h"
#include "ui/localization/language_data.h"
#include "ui/localization/language_diff_data.h"
#include "ui/localization/loca_diff_validation.h"

namespace {

using namespace hollin;

constexpr int ENTRIES = 2000;

std::string KeyOf(int i) {
  return "Reward_Popup_Line_" + std::to_string(i);
}

void FillTable(LanguageData& table) {
  for (int i = 0; i < ENTRIES; ++i)
    table.localization.push_back(
        {KeyOf(i), "You got {0} coins and {1} gems for line " + std::to_string(i) + "."});
}

LanguageDiffData MakeDiff() {
  LanguageDiffData diff;
  for (int i = 0; i < ENTRIES; ++i)
    diff.Changes.emplace(KeyOf(i), "Now {1} gems and {0} coins on line " + std::to_string(i) + "!");
  return diff;
}

void BM_ValidateAndApplyCorrections(benchmark::State& state) {
  LanguageData table;
  FillTable(table);
  const LanguageDiffData diff = MakeDiff();
  table.ContainsKey("");  // builds the dictionary outside the loop, as a loaded table has it
  for (auto _ : state) {
    const LanguageDiffData accepted = LocaDiffValidation::Validated(diff, table);
    table.ApplyDiff(accepted);
    benchmark::DoNotOptimize(accepted.Changes.size());
  }
  state.SetItemsProcessed(state.iterations() * ENTRIES);
}
BENCHMARK(BM_ValidateAndApplyCorrections);

// The floor: one pass over each text and a hash-map write per entry.
void BM_Floor_ScanAndWriteCorrections(benchmark::State& state) {
  const LanguageDiffData diff = MakeDiff();
  std::unordered_map<std::string, std::string> dictionary;
  for (int i = 0; i < ENTRIES; ++i) dictionary.emplace(platform::ToLowerInvariant(KeyOf(i)), "x");
  for (auto _ : state) {
    int placeholders = 0;
    for (const auto& [key, text] : diff.Changes) {
      for (char ch : text) placeholders += ch == '{' ? 1 : 0;
      dictionary[platform::ToLowerInvariant(key)] = text;
    }
    benchmark::DoNotOptimize(placeholders);
  }
  state.SetItemsProcessed(state.iterations() * ENTRIES);
}
BENCHMARK(BM_Floor_ScanAndWriteCorrections);

}  // namespace
