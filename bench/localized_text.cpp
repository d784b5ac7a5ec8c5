// GetLocalizedText with two format values over a table of 5,000 keys, beside its floor: a lookup of the
// same lower-cased key in a plain hash map and a hand-written "{0}"/"{1}" substitution.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/services/services.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"
#include "merge_board/merge_board_types.h"
#include "platform/engine/clock.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "ui/localization/localization_service.h"
#include "ui/ui_types.h"

namespace {

using namespace hollin;

constexpr int KEYS = 5000;

std::string KeyOf(int i) {
  return "Reward_Popup_Line_" + std::to_string(i);
}
std::string TextOf(int i) {
  return "You got {0} coins and {1} gems for line " + std::to_string(i) + ".";
}

// Writes a small content folder, starts an engine on it and brings up the config and localization
// services; the destructor undoes this. The folder, the services and the engine are shared by the
// whole process, so only one instance may live at a time.
class BenchLocalization {
 public:
  BenchLocalization() {
    platform::Debug::SetConsoleEnabled(false);
    root_ = std::filesystem::temp_directory_path() / "hollin-bench-localized-text";
    // Clears what a run that ended before its destructor may have left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "content" / "configs");
    std::filesystem::create_directories(root_ / "content" / "resources" / "Localization");
    Write("configs/collection.json",
          R"([{"type": "LocalizationConfiguration", "name": "LocalizationConfiguration",
               "file": "localization_configuration.json"},
              {"type": "LanguageSetup", "name": "LanguageSetup", "file": "language_setup.json"}])");
    Write("configs/localization_configuration.json", "{}");
    Write("configs/language_setup.json",
          R"({"languages": [{"language": "English", "languageIso": "en", "isEnabled": true}]})");
    std::string table = R"({"localization": [)";
    for (int i = 0; i < KEYS; ++i) {
      // The comma goes in front of every entry but the first. Keys and texts are pasted in
      // unescaped, which works because KeyOf and TextOf produce no quotes or backslashes.
      table +=
          (i ? ", " : "") + std::string(R"({"key": ")") + KeyOf(i) + R"(", "value": ")" + TextOf(i) + "\"}";
    }
    Write("resources/Localization/English.json", table + "]}");

    // The engine gets a pointer to the member clock, so the clock must outlive it. It does: the
    // destructor body shuts the engine down before any member is destroyed.
    options_.clock = &clock_;
    options_.dataDir = root_ / "data";
    options_.useHostLocale = false;
    platform::Engine& engine = platform::Engine::Create(options_);
    FrameConfigTypes::Register();
    RegisterMergeBoardTypes();
    RegisterUiTypes();
    // The order matters: the files are on disk first, then the root points at them, then the
    // collection is reloaded, and only then do the services start.
    platform::ContentRoot::SetPath(root_ / "content");
    platform::ConfigsCollection::Reload();
    // A braced list is evaluated left to right, so ConfigService is registered first. Both are
    // registered before the loop body starts either, and the config service gets its frames before
    // localization begins.
    for (IService* service : {static_cast<IService*>(&Services::Register<ConfigService>()),
                              static_cast<IService*>(&Services::Register<LocalizationService>())}) {
      auto started = Services::Start(*service);
      // Starting may take several frames, so the engine is stepped by hand; the limit of 600 keeps
      // a start that never completes from looping forever.
      for (int frame = 0; frame < 600 && !started.IsCompleted(); ++frame) engine.RunFrames(1);
      started.GetResult();
    }
  }
  ~BenchLocalization() {
    // Services go first, while the engine still exists, and the folder goes last, once the content
    // root no longer points to it. The time units and formatter letters are static state that
    // would otherwise outlast this object.
    Services::Clear();
    TimespanExtensions::Units = {};
    TimeFormatterLetters::SetCurrent(nullptr);
    platform::Engine::Shutdown();
    platform::ContentRoot::SetPath({});
    std::filesystem::remove_all(root_);
  }
  // A copy would hold a pointer to the first object's clock, and its destructor would clear the
  // services and delete the folder under the original.
  BenchLocalization(const BenchLocalization&) = delete;
  BenchLocalization& operator=(const BenchLocalization&) = delete;

 private:
  void Write(const std::string& relative, const std::string& text) {
    // The stream does not create folders, so the parent must exist already. As a temporary it
    // closes at the end of the statement, so the file is complete on return.
    std::ofstream(root_ / "content" / relative) << text;
  }

  std::filesystem::path root_;
  platform::FakeClock clock_;
  platform::EngineOptions options_;
};

// Keys as callers write them (mixed case), visited in a stride that defeats the cache's luck.
std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  // 7919 shares no factor with 5000, so each key appears exactly once: 0, 2919, 838 and so on. The
  // largest product, about 39.6 million, fits in an int.
  for (int i = 0; i < KEYS; ++i) keys.push_back(KeyOf((i * 7919) % KEYS));
  return keys;
}

void BM_GetLocalizedText(benchmark::State& state) {
  // Built outside the timed loop, but again on every call of this function, which the library may
  // make several times to settle on an iteration count.
  BenchLocalization localization;
  const LocalizationService& service = LocalizationService::Get();
  const std::vector<std::string> keys = Keys();
  const std::vector<std::string> values = {"120", "5"};
  // Proves that the table is loaded and the values are filled in; otherwise the loop would time
  // failed lookups. After SkipWithError the loop below runs no iterations.
  if (service.GetLocalizedText(keys[0], values).find("120 coins and 5 gems") == std::string::npos)
    state.SkipWithError("the table did not load");
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(service.GetLocalizedText(keys[i], values));
    i = (i + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLocalizedText);

// Replaces one-digit placeholders in a single pass. The character between the braces is used
// directly as an index, so the text may only name values that the caller passes.
std::string Substitute(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The length check keeps the look-ahead inside the text; a brace too close to the end is
    // copied as it is.
    if (text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}') {
      out += values[static_cast<std::size_t>(text[at + 1] - '0')];
      // Together with the loop's own step this moves past all three characters of the placeholder.
      at += 2;
    } else {
      out += text[at];
    }
  }
  return out;
}

void BM_Floor_MapLookupAndSubstitute(benchmark::State& state) {
  std::unordered_map<std::string, std::string> table;
  for (int i = 0; i < KEYS; ++i) {
    std::string key = KeyOf(i);
    // Keys are stored in lower case because the loop lowers each key before looking it up. The
    // cast matters since tolower is undefined for negative char values.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    table.emplace(std::move(key), TextOf(i));
  }
  const std::vector<std::string> keys = Keys();
  const std::vector<std::string> values = {"120", "5"};
  std::size_t i = 0;
  // Lives outside the loop so that its buffer is reused from one key to the next.
  std::string lowered;
  for (auto _ : state) {
    lowered = keys[i];
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The result of find is used directly because Keys() yields only keys from KeyOf(0) to
    // KeyOf(4999), all of them in the table.
    benchmark::DoNotOptimize(Substitute(table.find(lowered)->second, values));
    i = (i + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Floor_MapLookupAndSubstitute);

}  // namespace
