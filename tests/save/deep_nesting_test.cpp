/*
 * Feeds JSON nested deeper than the parser's limit to the two places that read outside text: save
 * files and remote config values. A save that is too deep must fall back to the backup and be kept
 * aside as corrupt. Remote values that are too deep must be logged and leave the designer's
 * configs in place. The 50,000-level inputs go far past the limit, so a parser that followed them
 * all the way down could run out of stack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/configs/config_overrides_service.h"
#include "frame/configs/config_service.h"
#include "platform/engine/json.h"
#include "save/game_data/game_state_files.h"
#include "save/game_data/path_constants.h"
#include "save/remote_config/remote_config_service.h"
#include "tests/frame/config_test_content.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

using testing::TunableConfig;

constexpr int LIMIT = platform::json::MAX_NESTING_DEPTH;

// Gives well-formed JSON, for example "[[[]]]" for 3, so that depth is the one reason to refuse
// it. The text is built directly, without the JSON library.
std::string Arrays(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

// The counter goes into lastRecordedUtcTime and marks which file a loaded document came from. An
// extra record must bring its own leading comma.
std::string Document(int counter, const std::string& extraRecord = "") {
  return "{\"version\":" + std::to_string(GameData::CURRENT_VERSION) +
         ",\"lastRecordedUtcTime\":" + std::to_string(counter) + ",\"playerInfoData\":{}" + extraRecord + "}";
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The checksum matches the text, so the file passes the integrity check and can fail only when it
// is parsed.
void WritePair(const fs::path& file, const fs::path& checksumFile, const std::string& json) {
  WriteText(file, json);
  WriteText(checksumFile, ComputeGameStateChecksum(json));
}

class DeepNestingTest : public testing::ConfigContentFixture {
 protected:
  // Whether an error logged after the first `skip` ones contains `part`.
  bool LoggedAfter(std::size_t skip, const std::string& part) {
    // A skip at or beyond the number of messages gives false, as the loop then does not run.
    const std::vector<std::string>& messages = loggedErrors();
    for (std::size_t i = skip; i < messages.size(); ++i) {
      if (messages[i].find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(DeepNestingTest, ASignedMainNestedTooDeepLoadsTheBackupAndIsKeptAsCorrupt) {
  struct Case {
    const char* name;
    int recordDepth;  // arrays in a record of the main; the document's own object is one more
    GameStateSource source;
    int counter;
  };
  // The document's own object counts as one level. LIMIT - 1 arrays therefore reach exactly LIMIT
  // and load from the main file, while LIMIT arrays make LIMIT + 1 and force the backup.
  const Case cases[] = {
      {"at the limit", LIMIT - 1, GameStateSource::Main, 2},
      {"one deeper", LIMIT, GameStateSource::Backup, 1},
      {"50,000 deep", 50'000, GameStateSource::Backup, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per depth keeps one case's files, including a corrupt copy, away from the next.
    const fs::path folder = dataDir() / ("deep_" + std::to_string(c.recordDepth));
    fs::create_directories(folder);
    GameStateFiles files(PathConstants::ForSlot(folder, 0));
    const GameStatePaths& paths = files.Paths();
    const std::string record = ",\"deepData\":" + Arrays(c.recordDepth);
    const std::string main = Document(2, record);
    // The main gets counter 2 and the backup counter 1, so the loaded counter confirms the source
    // that Load reports.
    WritePair(paths.main, paths.MainChecksum(), main);
    WritePair(paths.backup, paths.BackupChecksum(), Document(1));

    // Errors pile up over the cases. Counting them here keeps the 50,000 case from passing on a
    // message logged by the case before it.
    const std::size_t errorsBefore = loggedErrors().size();
    const GameStateLoad load = files.Load();
    ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
    EXPECT_EQ(load.source, c.source);
    EXPECT_EQ(load.result.data.lastRecordedUtcTime, c.counter);
    // The first save writes the loaded document back: at the limit the deep record survives it.
    const std::string saved = load.result.data.ToJson();
    // An empty string means that the write succeeded; otherwise the text would be shown by the
    // failed assertion.
    ASSERT_EQ(files.Write(saved), "");
    if (c.source == GameStateSource::Main) {
      // The deep record must come back unchanged from parsing and writing, and a main that loaded
      // must not be set aside.
      EXPECT_NE(saved.find(record), std::string::npos);
      EXPECT_FALSE(fs::exists(paths.MainCorrupt()));
    } else {
      // The refused main is kept byte for byte, even after a new save has been written over its
      // place.
      EXPECT_EQ(ReadWholeFile(paths.MainCorrupt()), main);
      EXPECT_TRUE(LoggedAfter(errorsBefore, "the save cannot be parsed: malformed JSON: nested deeper than"));
    }
  }
}

struct RemoteValuesCase {
  std::string name;
  std::string remoteValues;  // the developer's remote values file
  std::string logged;
};

class DeepRemoteValuesTable : public DeepNestingTest,
                              public ::testing::WithParamInterface<RemoteValuesCase> {};

TEST_P(DeepRemoteValuesTable, AreLoggedAndTheDesignerValuesStay) {
  // The values file is written before the services start, since they read and apply it on
  // starting.
  std::ofstream(dataDir() / "remote_config.json", std::ios::binary) << GetParam().remoteValues;
  WriteCollection({{"TunableConfig", "Tunable", R"({"amount": 2, "label": "designer"})"}});
  platform::ConfigsCollection::Reload();
  StartService<ConfigService>();
  StartService<RemoteConfigService>();
  StartService<ConfigOverridesService>();

  EXPECT_EQ(ConfigService::Get().Load<TunableConfig>().amount, 2);
  // Nothing is skipped, because this test makes a single pass and needs no earlier count.
  EXPECT_TRUE(LoggedAfter(0, GetParam().logged));
}

// In the first case the file itself is too deep, so the whole file cannot be read. In the second
// the brackets sit inside a JSON string: the file is one level deep and parses, and the failure
// comes later, when that one value's text is parsed. This is why the expected messages differ.
INSTANTIATE_TEST_SUITE_P(
    Deep, DeepRemoteValuesTable,
    ::testing::Values(RemoteValuesCase{"ValuesFile", R"({"TunableConfig": )" + Arrays(50'000) + "}",
                                       "Could not read remote_config.json"},
                      RemoteValuesCase{"OneValuesText", R"({"TunableConfig": ")" + Arrays(50'000) + "\"}",
                                       "Remote value \"TunableConfig\" is not valid"}),
    [](const ::testing::TestParamInfo<RemoteValuesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hollin
