// Records of a signed save that do not read: kept in the document under "<key>_unreadable", logged with
// their key, file and field, and the loaded file copied aside before a save can rotate it away. Absent
// records of a saved document are logged too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/json_record.h"
#include "save/game_data/game_data_records.h"
#include "save/game_data/game_data_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

struct LevelData {
  int level = 0;
  PLATFORM_RECORD(LevelData, level)
};

class UnreadableRecordsTest : public testing::GameServicesFixture {
 protected:
  GameStatePaths Paths() const {
    return PathConstants::ForSlot(platform::Application::persistentDataPath(), 0);
  }

  static void WriteSigned(const fs::path& file, const fs::path& checksumFile, const std::string& json) {
    std::ofstream(file, std::ios::binary) << json;
    std::ofstream(checksumFile, std::ios::binary) << ComputeGameStateChecksum(json);
  }

  std::vector<std::string> Logged(platform::LogType type, const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& entry : logs()) {
      if (entry.type == type && entry.message.find(text) != std::string::npos) found.push_back(entry.message);
    }
    return found;
  }
};

TEST_F(UnreadableRecordsTest, ARecordThatDoesNotReadIsKeptAsideAndLoggedWithItsFileAndField) {
  struct Case {
    const char* name;
    const char* saved;  // the value of "playerLevelData", or null for none
    NullRecord null;
    const char* field;  // named in the one error; null: no error
    const char* aside;  // what "playerLevelData_unreadable" holds afterwards
    bool warned;        // one warning: the record starts from its default
    int level;
  };
  const Case cases[] = {
      {"a field of the wrong type", R"({"level":"nine"})", NullRecord::IsAbsent, "field 'level'",
       R"({"level":"nine"})", false, 0},
      {"not a record", R"("abc")", NullRecord::IsAbsent, "top level", R"("abc")", false, 0},
      {"null where the game never writes it", "null", NullRecord::IsUnreadable, "top level", "null", false,
       0},
      {"null in an older document", "null", NullRecord::IsAbsent, nullptr, nullptr, true, 0},
      {"absent", nullptr, NullRecord::IsAbsent, nullptr, nullptr, true, 0},
      {"readable", R"({"level":4})", NullRecord::IsAbsent, nullptr, nullptr, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string json = R"({"version":10,"inboxData":{"messages":[1]})";
    if (c.saved != nullptr) json += std::string(R"(,"playerLevelData":)") + c.saved;
    json += "}";
    WriteSigned(Paths().main, Paths().MainChecksum(), json);
    auto& service = StartService<GameDataService>();
    ClearLogs();

    const std::optional<LevelData> read =
        ReadSavedRecord<LevelData>(service.Data(), "playerLevelData", c.null);
    EXPECT_EQ(read ? read->level : 0, c.level);
    // A second owner's read of the same key adds nothing to the log.
    (void)ReadSavedRecord<LevelData>(service.Data(), "playerLevelData", c.null);
    const auto errors = Logged(platform::LogType::Error, "Save record 'playerLevelData' can't be read");
    const auto warnings = Logged(platform::LogType::Warning, "Save record 'playerLevelData' is not in");
    const GameData& data = service.Data();
    if (c.field != nullptr) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(std::string("(") + c.field + ")"), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("in gameStateData.json"), std::string::npos) << errors[0];
      EXPECT_EQ(errors[0].find("nine"), std::string::npos) << "saved values stay out of a release log";
      ASSERT_NE(data.FindRecord("playerLevelData_unreadable"), nullptr);
      EXPECT_EQ(data.FindRecord("playerLevelData_unreadable")->dump(), c.aside);
      EXPECT_EQ(data.FindRecord("playerLevelData"), nullptr) << "the owner's new record takes the key";
    } else {
      EXPECT_TRUE(errors.empty());
      EXPECT_EQ(data.FindRecord("playerLevelData_unreadable"), nullptr);
    }
    EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u);
    EXPECT_EQ(data.HasUnreadableRecords(), c.field != nullptr);
    EXPECT_EQ(data.FindRecord("inboxData")->dump(), R"({"messages":[1]})");
    Services::Clear();
  }
}

// On a new device every owner starts from its default, which is no news; in a document read from a file an
// absent record still is.
TEST_F(UnreadableRecordsTest, AnAbsentRecordIsLoggedOnlyInADocumentReadFromAFile) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "read from the file" : "a new document");
    auto& service = StartService<GameDataService>();
    ClearLogs();
    EXPECT_FALSE(ReadSavedRecord<LevelData>(service.Data(), "featureData"));
    EXPECT_EQ(Logged(platform::LogType::Warning, "Save record 'featureData' is not in").size(),
              saved ? 1u : 0u);
    ASSERT_TRUE(service.Serialize(false));
    Services::Clear();
  }
}

TEST_F(UnreadableRecordsTest, TheKeptRecordSurvivesSavesAndASecondFailureDoesNotWriteOverIt) {
  WriteSigned(Paths().main, Paths().MainChecksum(), R"({"version":10,"playerLevelData":{"level":"nine"}})");
  {
    auto& service = StartService<GameDataService>();
    service.RegisterRecord<LevelData>("playerLevelData").level = 1;
    ASSERT_TRUE(service.Serialize(false));
    Services::Clear();
  }
  // The owner's new record fails again in a later run (a build that cannot read it).
  const std::string written = *ReadWholeFile(Paths().main);
  const std::string owners = R"("playerLevelData":{"level":1})";
  std::string broken = written;
  ASSERT_NE(broken.find(owners), std::string::npos) << written;
  broken.replace(broken.find(owners), owners.size(), R"("playerLevelData":{"level":"ten"})");
  WriteSigned(Paths().main, Paths().MainChecksum(), broken);
  auto& service = StartService<GameDataService>();
  service.RegisterRecord<LevelData>("playerLevelData");
  ASSERT_TRUE(service.Serialize(false));
  const GameData& data = service.Data();
  ASSERT_NE(data.FindRecord("playerLevelData_unreadable"), nullptr);
  EXPECT_EQ(data.FindRecord("playerLevelData_unreadable")->dump(), R"({"level":"nine"})");
  ASSERT_NE(data.FindRecord("playerLevelData_unreadable2"), nullptr);
  EXPECT_EQ(data.FindRecord("playerLevelData_unreadable2")->dump(), R"({"level":"ten"})");
}

// The first save of a run rotates the loaded file into the backup and the second one over it: the file
// with the records as they were must be copied before that.
TEST_F(UnreadableRecordsTest, TheLoadedFileIsCopiedAsideOnceBeforeTheFirstSave) {
  const std::string bad = R"({"version":10,"lastRecordedUtcTime":2,"playerLevelData":{"level":"nine"}})";
  const std::string good = R"({"version":10,"lastRecordedUtcTime":1,"playerLevelData":{"level":3}})";
  struct Case {
    const char* name;
    std::string main;  // empty: none
    std::string backup;
    std::optional<std::string> copied;  // what gameStateData.json.unreadable holds; none: no copy
  };
  const Case cases[] = {
      {"a record of the main file failed", bad, good, bad},
      {"a record of the backup failed, the main file is torn", "{\"version\":10", bad, bad},
      {"every record read", good, good, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(platform::Application::persistentDataPath());
    fs::create_directories(platform::Application::persistentDataPath());
    const GameStatePaths paths = Paths();
    if (!c.main.empty()) WriteSigned(paths.main, paths.MainChecksum(), c.main);
    WriteSigned(paths.backup, paths.BackupChecksum(), c.backup);

    auto& service = StartService<GameDataService>();
    service.RegisterRecord<LevelData>("playerLevelData").level = 7;
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(service.Serialize(false));

    fs::path copyChecksum = paths.MainUnreadable();
    copyChecksum += ".chk";
    EXPECT_EQ(paths.MainUnreadable().filename(), "gameStateData.json.unreadable");
    if (!c.copied) {
      EXPECT_FALSE(fs::exists(paths.MainUnreadable()));
    } else {
      EXPECT_EQ(ReadWholeFile(paths.MainUnreadable()), *c.copied);
      // Restorable: the copy carries its own checksum.
      const ReadGameDataResult restored =
          ParseGameDataJson(*ReadWholeFile(paths.MainUnreadable()), *ReadWholeFile(copyChecksum));
      ASSERT_EQ(restored.status, ReadGameDataStatus::Success);
      EXPECT_EQ(restored.data.lastRecordedUtcTime, 2);
    }
    Services::Clear();
  }
}

}  // namespace
}  // namespace hollin
