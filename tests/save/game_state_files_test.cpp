/*
 * Checks how a save is kept as a main file and a backup, each with a checksum file beside it, and
 * how a temporary file carries a new save until it is moved into place. Many tests lay the files
 * out by hand as a cut-off save or damage would leave them, then call Load or Write and look at
 * which file won and what remains on disk. Documents carry a counter in lastRecordedUtcTime, so
 * the loaded number names the file it came from. The last tests stream a large document: the text
 * grows while a listener passes on finished stretches, and Finish, called once the text is
 * complete, ends the save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "save/game_data/game_state_files.h"
#include "save/game_data/path_constants.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) {
  // The unnamed stream closes at the end of the statement, so the bytes are in the file before the
  // next step reads it. Binary mode keeps them exactly those the checksum was made from.
  std::ofstream(path, std::ios::binary) << text;
}

// A document of the current version with a counter the tests can tell apart.
std::string Document(int counter, int version = GameData::CURRENT_VERSION) {
  return "{\"version\":" + std::to_string(version) + ",\"lastRecordedUtcTime\":" + std::to_string(counter) +
         ",\"playerInfoData\":{}}";
}

// Writes a file that loads: the checksum is made from the very text stored beside it.
void WritePair(const fs::path& file, const fs::path& checksumFile, const std::string& json) {
  WriteText(file, json);
  WriteText(checksumFile, ComputeGameStateChecksum(json));
}

class GameStateFilesTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // A folder of its own, so that listings and file counts see the save files and nothing else
    // the fixture may create.
    folder = platform::Application::persistentDataPath() / "files_test";
    fs::create_directories(folder);
  }
  fs::path folder;
};

TEST_F(GameStateFilesTest, SlotPathsPutTheSlotBeforeTheChecksumSuffix) {
  struct Case {
    int slot;
    const char* main;
    const char* mainChecksum;
    const char* backup;
    const char* backupChecksum;
    // Slot 0 puts "_tmp" before the extension, while slot 1 adds it after the slot:
    // gameStateData.json_slot1_tmp.
    const char* temporary;
  };
  const Case cases[] = {
      {0, "gameStateData.json", "gameStateData.json.chk", "gameStateData.json.bak",
       "gameStateData.json.bak.chk", "gameStateData_tmp.json"},
      {1, "gameStateData.json_slot1", "gameStateData.json_slot1.chk", "gameStateData.json.bak_slot1",
       "gameStateData.json.bak_slot1.chk", "gameStateData.json_slot1_tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const GameStatePaths paths = PathConstants::ForSlot("/data", c.slot);
    EXPECT_EQ(paths.main, fs::path("/data") / c.main);
    EXPECT_EQ(paths.MainChecksum(), fs::path("/data") / c.mainChecksum);
    EXPECT_EQ(paths.backup, fs::path("/data") / c.backup);
    EXPECT_EQ(paths.BackupChecksum(), fs::path("/data") / c.backupChecksum);
    EXPECT_EQ(paths.temporary, fs::path("/data") / c.temporary);
  }
  EXPECT_EQ(PathConstants::ParseSlot("2"), 2);
  // Text that is not wholly a slot number falls back to slot 0. "1/../x" must not pass as 1 on the
  // strength of its first character, and 99999999999 does not fit an int.
  for (const char* bad : {"", "-1", "1/../x", "abc", "99999999999"})
    EXPECT_EQ(PathConstants::ParseSlot(bad), 0);
}

TEST_F(GameStateFilesTest, ParseRejectsBadChecksumsAndTooNewVersions) {
  const std::string good = Document(1);
  // Version 3 is refused even with a matching checksum, whereas a version 5 document is migrated
  // in a later test.
  const std::string old3 = Document(1, 3);
  const std::string tooNew = Document(1, 11);
  struct Case {
    const char* name;
    std::string json;
    std::string checksum;
    ReadGameDataStatus expected;
  };
  // The mismatch row takes the checksum of the text plus one space, so a single extra byte is
  // enough to refuse a file. The malformed row and the array carry matching checksums and fail on
  // their content alone.
  const Case cases[] = {
      {"valid", good, ComputeGameStateChecksum(good), ReadGameDataStatus::Success},
      {"mismatch", good, ComputeGameStateChecksum(good + " "), ReadGameDataStatus::Failure},
      {"missing checksum", good, "", ReadGameDataStatus::Failure},
      {"old version without checksum", old3, "", ReadGameDataStatus::Failure},
      {"old version with checksum", old3, ComputeGameStateChecksum(old3), ReadGameDataStatus::Failure},
      {"version 11", tooNew, ComputeGameStateChecksum(tooNew), ReadGameDataStatus::VersionToHigh},
      {"malformed", "{\"version\":", ComputeGameStateChecksum("{\"version\":"), ReadGameDataStatus::Failure},
      {"not an object", "[10]", ComputeGameStateChecksum("[10]"), ReadGameDataStatus::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseGameDataJson(c.json, c.checksum).status, c.expected);
  }
  // An MD5 digest is 16 bytes, written as two hex digits each.
  EXPECT_EQ(ComputeGameStateChecksum(good).size(), 32u);
}

TEST_F(GameStateFilesTest, CorruptMainLoadsTheBackupAndKeepsItThroughTheNextSave) {
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  // Refers to the paths inside files, so it is valid only as long as that object lives.
  const GameStatePaths& paths = files.Paths();
  WriteText(paths.main, "{\"version\":10,\"lastRecordedUtcTime\":2");  // torn
  // The checksum of the whole document beside a file that lost its end, so the pair no longer
  // matches.
  WriteText(paths.MainChecksum(), ComputeGameStateChecksum(Document(2)));
  WritePair(paths.backup, paths.BackupChecksum(), Document(1));

  GameStateLoad load = files.Load();
  ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(load.source, GameStateSource::Backup);
  // The 1 is the backup's counter; the torn main held 2.
  EXPECT_EQ(load.result.data.lastRecordedUtcTime, 1);
  EXPECT_TRUE(fs::exists(paths.MainCorrupt()));

  // The damaged main was set aside, so this save must not rotate it over the good backup.
  ASSERT_EQ(files.Write(Document(3)), "");
  EXPECT_EQ(ReadWholeFile(paths.backup), Document(1));
  load = files.Load();
  // The save put a new main in place, so the next load no longer needs the backup.
  EXPECT_EQ(load.source, GameStateSource::Main);
  EXPECT_EQ(load.result.data.lastRecordedUtcTime, 3);
  // The next save rotates the good main into the backup, with its own checksum.
  ASSERT_EQ(files.Write(Document(4)), "");
  // Checked against the backup's own checksum file: a rotation that moved only the document would
  // fail here, not just return a wrong counter.
  EXPECT_EQ(ParseGameDataJson(*ReadWholeFile(paths.backup), *ReadWholeFile(paths.BackupChecksum()))
                .data.lastRecordedUtcTime,
            3);
}

TEST_F(GameStateFilesTest, TheChecksumIsTheUpperHexMd5OfTheSaltAndTheText) {
  // printf '%s' 'hollin-save-chk{"version":10,"lastRecordedUtcTime":1,"playerInfoData":{}}' | md5sum
  const char* expected = "02602A763AA0BB08EF1B6E11808E1378";
  // The digest belongs to one salt, so a build with another salt fails here although the format is
  // unchanged.
  EXPECT_EQ(ComputeGameStateChecksum(Document(1)), expected) << "with the build's default salt";
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  ASSERT_EQ(files.Write(Document(1)), "");
  // Compares the whole content, so even a line end after the digest would fail.
  EXPECT_EQ(ReadWholeFile(files.Paths().MainChecksum()), expected) << "the file holds the digest alone";
}

// A save cut off after the main file moved to the backup leaves the newer save complete in the temporary
// file: it wins over the backup when its checksum matches.
TEST_F(GameStateFilesTest, ASaveCutOffBeforeItsLastMoveIsFinishedAtTheNextLoad) {
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  const GameStatePaths& paths = files.Paths();
  ASSERT_EQ(files.Write(Document(1)), "");
  // The files as a save of 2 cut off before its last move leaves them: main moved to the backup, the
  // main checksum already the new save's.
  ASSERT_EQ(files.Write(Document(2)), "");
  // After two saves main holds 2, the backup 1 and the main checksum belongs to 2. Moving main
  // back to the temporary name gives the state just before the last move.
  fs::rename(paths.main, paths.temporary);
  ASSERT_FALSE(fs::exists(paths.main));

  GameStateLoad load = files.Load();
  ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(load.source, GameStateSource::Temporary);
  EXPECT_EQ(load.result.data.lastRecordedUtcTime, 2);
  // The move is finished: both files load on their own checksums and nothing is left behind.
  EXPECT_FALSE(fs::exists(paths.temporary));
  EXPECT_FALSE(fs::exists(paths.TemporaryChecksum()));
  EXPECT_EQ(ParseGameDataJson(*ReadWholeFile(paths.main), *ReadWholeFile(paths.MainChecksum()))
                .data.lastRecordedUtcTime,
            2);
  EXPECT_EQ(ParseGameDataJson(*ReadWholeFile(paths.backup), *ReadWholeFile(paths.BackupChecksum()))
                .data.lastRecordedUtcTime,
            1);
  // The second load finds an ordinary main file, so finishing the save is done once and not at
  // every start.
  load = files.Load();
  EXPECT_EQ(load.source, GameStateSource::Main);
}

// Each save rotates the main pair to the backup: the backup's checksum is linked to the main one's
// bytes, so replacing the main checksum must never change the backup's.
TEST_F(GameStateFilesTest, SavesLeaveTheMainAndBackupPairsAndNothingElse) {
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  const GameStatePaths& paths = files.Paths();
  // The first save has nothing to rotate, the second moves 1 to the backup and the third moves 2
  // over it, which leaves 3 and 2.
  for (int counter = 1; counter <= 3; ++counter) ASSERT_EQ(files.Write(Document(counter)), "");
  const ReadGameDataResult main =
      ParseGameDataJson(*ReadWholeFile(paths.main), *ReadWholeFile(paths.MainChecksum()));
  const ReadGameDataResult backup =
      ParseGameDataJson(*ReadWholeFile(paths.backup), *ReadWholeFile(paths.BackupChecksum()));
  ASSERT_EQ(main.status, ReadGameDataStatus::Success);
  ASSERT_EQ(backup.status, ReadGameDataStatus::Success);
  EXPECT_EQ(main.data.lastRecordedUtcTime, 3);
  EXPECT_EQ(backup.data.lastRecordedUtcTime, 2);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // Four names and no temporary, ".part" or ".tmp" file: a completed save cleans up after itself.
  EXPECT_EQ(names, (std::vector<std::string>{"gameStateData.json", "gameStateData.json.bak",
                                             "gameStateData.json.bak.chk", "gameStateData.json.chk"}));
}

TEST_F(GameStateFilesTest, WhichFileLoadsWhenTheTemporaryFileIsLeft) {
  // Where the checksum of the temporary file (2) was found: its own file, the main one, or its own file
  // holding an older save's.
  enum class Checksum { Own, InMain, Stale };
  struct Case {
    const char* name;
    bool main;    // main (3) with its checksum
    bool backup;  // backup (1) with its checksum
    Checksum checksum;
    bool tornTemporary;
    // The winner among main (3), temporary (2) and backup (1). Main wins when it is there, then a
    // temporary file whose checksum fits, then the backup.
    GameStateSource source;
    int64_t loaded;
  };
  const Case cases[] = {
      {"its own checksum matches", false, true, Checksum::Own, false, GameStateSource::Temporary, 2},
      {"the main checksum is already its", false, true, Checksum::InMain, false, GameStateSource::Temporary,
       2},
      {"no main nor backup yet: the first save", false, false, Checksum::Own, false,
       GameStateSource::Temporary, 2},
      {"its checksum is of an older save", false, true, Checksum::Stale, false, GameStateSource::Backup, 1},
      {"it is torn", false, true, Checksum::Own, true, GameStateSource::Backup, 1},
      {"the main file is there", true, true, Checksum::Own, false, GameStateSource::Main, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Load may move files, so each row starts from an empty folder and not from what the last one
    // left.
    fs::remove_all(folder);
    fs::create_directories(folder);
    GameStateFiles files(PathConstants::ForSlot(folder, 0));
    const GameStatePaths& paths = files.Paths();
    if (c.main) WritePair(paths.main, paths.MainChecksum(), Document(3));
    if (c.backup) WritePair(paths.backup, paths.BackupChecksum(), Document(1));
    const std::string temporary = Document(2);
    // Half of the text stands for a write that was cut off; its checksum below is still that of
    // the whole.
    WriteText(paths.temporary, c.tornTemporary ? temporary.substr(0, temporary.size() / 2) : temporary);
    // Own and Stale write the temporary file's checksum, InMain the main one's. InMain is used
    // only in a row without a main file, as it would replace the checksum written for main above.
    WriteText(c.checksum == Checksum::InMain ? paths.MainChecksum() : paths.TemporaryChecksum(),
              ComputeGameStateChecksum(c.checksum == Checksum::Stale ? Document(1) : temporary));

    const GameStateLoad load = files.Load();
    ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
    EXPECT_EQ(load.source, c.source);
    EXPECT_EQ(load.result.data.lastRecordedUtcTime, c.loaded);
    EXPECT_EQ(ReadWholeFile(paths.backup).has_value(), c.backup) << "the backup is never moved by a load";
  }
}

TEST_F(GameStateFilesTest, MainAndBackupBothFailingLoadNothingAndTouchNoFile) {
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  const GameStatePaths& paths = files.Paths();
  WriteText(paths.main, Document(2));
  // The checksum of another document: main fails on the comparison although its JSON is well
  // formed.
  WriteText(paths.MainChecksum(), ComputeGameStateChecksum(Document(1)));
  WriteText(paths.backup, "{\"version\":10,");
  // Here the checksum fits and the JSON is cut short, so the backup fails in the parser. The two
  // files thus fail for different reasons.
  WriteText(paths.BackupChecksum(), ComputeGameStateChecksum("{\"version\":10,"));
  const GameStateLoad load = files.Load();
  EXPECT_EQ(load.result.status, ReadGameDataStatus::Failure);
  // Files exist, so this is not a new player. Taking it for a fresh start would let the next save
  // write over progress that may still be there.
  EXPECT_FALSE(load.isFresh);
  EXPECT_EQ(ReadWholeFile(paths.main), Document(2));
  EXPECT_EQ(ReadWholeFile(paths.backup), "{\"version\":10,");
  // A damaged main is set aside only when the backup can take its place; here both stay where they
  // are.
  EXPECT_FALSE(fs::exists(paths.MainCorrupt()));
  // Two documents and two checksums, the same four files as before the load.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST_F(GameStateFilesTest, TooNewMainIsNotReplacedByTheOlderBackup) {
  GameStateFiles files(PathConstants::ForSlot(folder, 1));
  // The checksum fits, so only the version stands in the way. Falling back to the backup would
  // quietly return the player to older progress.
  WritePair(files.Paths().main, files.Paths().MainChecksum(), Document(9, 11));
  WritePair(files.Paths().backup, files.Paths().BackupChecksum(), Document(1));
  const GameStateLoad load = files.Load();
  EXPECT_EQ(load.result.status, ReadGameDataStatus::VersionToHigh);
  EXPECT_EQ(load.source, GameStateSource::Main);
}

TEST_F(GameStateFilesTest, AFailedWriteKeepsTheOldFiles) {
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  ASSERT_EQ(files.Write(Document(1)), "");
  // A folder where the temporary file goes makes the write fail before anything is replaced.
  fs::path blocker = files.Paths().temporary;
  // Appends to the file name itself; the / operator would add a folder level instead.
  blocker += ".part";
  fs::create_directories(blocker);
  // Write returns an empty string on success and a description of the failure otherwise.
  EXPECT_NE(files.Write(Document(2)), "");
  const GameStateLoad load = files.Load();
  EXPECT_EQ(load.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(load.result.data.lastRecordedUtcTime, 1);
}

TEST_F(GameStateFilesTest, MigratesAVersion5DocumentToTheCurrentVersion) {
  const std::string fixture =
      R"({"version":5,"lastRecordedUtcTime":7,"discordRewardData":{"discordRewardWasReceived":true},)"
      R"("playerInfoData":{"surveyreward":"True"},"someOldRecord":{"kept":1}})";
  const ReadGameDataResult result = ParseGameDataJson(fixture, ComputeGameStateChecksum(fixture));
  ASSERT_EQ(result.status, ReadGameDataStatus::Success);
  const GameData& data = result.data;
  EXPECT_EQ(data.version, GameData::CURRENT_VERSION);
  const platform::json::Value& info = *data.FindRecord("playerInfoData");
  // The flag of the old discordRewardData record has moved into the player info as the text
  // "True".
  EXPECT_EQ(info.at("discordreward"), "True");
  // The fixture has no client version, so this value was put in by the migration.
  EXPECT_EQ(info.at("clientversion"), "2.15");
  EXPECT_EQ(info.at("surveyreward"), "True");
  // Absent from the fixture too: the migration adds it as an object.
  EXPECT_TRUE(data.FindRecord("liveOpsActivitiesData")->is_object());
  // A record the migration does not know is carried over untouched.
  EXPECT_EQ(data.FindRecord("someOldRecord")->at("kept"), 1);
}

TEST_F(GameStateFilesTest, UnknownKeysSurviveALoadAndSave) {
  const std::string fixture =
      R"({"version":10,"futureFeatureData":{"a":[1,2,{"b":"\u00e9"}]},"playerInfoData":{"k":"v"}})";
  ReadGameDataResult result = ParseGameDataJson(fixture, ComputeGameStateChecksum(fixture));
  ASSERT_EQ(result.status, ReadGameDataStatus::Success);
  const std::string written = result.data.ToJson();
  EXPECT_NE(written.find(R"("futureFeatureData":{"a":[1,2,{"b":"\u00e9"}]})"), std::string::npos) << written;
  // A byte from 0x80 up would mean that the letter was written as raw UTF-8, 0xC3 0xA9, and not as
  // the escape.
  for (char c : written) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
}

// A document of several stretches of the text appender, with escaped and non-ASCII strings among them.
GameData LargeDocument(int counter) {
  GameData data = GameData::NewDocument(1'700'000'000);
  // Replaces the time given to NewDocument, so the document can be told apart like the small ones.
  data.lastRecordedUtcTime = counter;
  platform::json::Value& items = data.Record("mergeGridsData")["grids"];
  items = platform::json::Value::array();
  // The 320 ids with i a multiple of 50 carry a non-ASCII letter and a quote, spread over the text
  // so that escaping happens in many places. Odd positions give fractional weights, such as 1.5
  // for i = 3.
  for (int i = 0; i < 16'000; ++i) {
    items.push_back(
        {{"templateId", i % 50 == 0 ? "caf\xc3\xa9 \"" + std::to_string(i) : "axe_" + std::to_string(i)},
         {"position", i},
         {"weight", 0.5 * i}});
  }
  return data;
}

// A save is written and hashed while its text is made, into a string that grows (and moves) meanwhile:
// the files hold exactly the text, under the checksum of the whole of it.
TEST_F(GameStateFilesTest, AStreamedSaveHoldsTheWholeTextUnderItsChecksum) {
  GameStateFiles files(PathConstants::ForSlot(folder, 0));
  ASSERT_EQ(files.Write(Document(1)), "");
  const GameData data = LargeDocument(2);
  std::string text;
  // With no held text to compare with, the save can't be skipped as unchanged.
  GameStateFiles::StreamedWrite write(files, nullptr);
  // Builds the text and reports progress to the listener as it grows. The string may move to new
  // memory meanwhile, so a view from an earlier report must not be kept for later.
  data.WriteJson(text, write.Listener());
  // Makes sure the text is long enough to be reported several times; a short one would leave all
  // the work to Finish and test no streaming.
  ASSERT_GT(text.size(), 3 * platform::json::TextAppender::REPORT_EVERY);
  ASSERT_EQ(write.Finish(text), "");
  EXPECT_FALSE(write.Unchanged());
  EXPECT_EQ(text, data.ToJson());
  EXPECT_EQ(*ReadWholeFile(files.Paths().main), text);
  EXPECT_EQ(*ReadWholeFile(files.Paths().MainChecksum()), ComputeGameStateChecksum(text));
  const GameStateLoad load = files.Load();
  ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
  EXPECT_EQ(load.result.data.ToJson(), text);
  // The small save written first was rotated to the backup, just as with an ordinary Write.
  EXPECT_EQ(
      ParseGameDataJson(*ReadWholeFile(files.Paths().backup), *ReadWholeFile(files.Paths().BackupChecksum()))
          .data.lastRecordedUtcTime,
      1);
}

// Nothing is written while the text is the one the files hold; a text that differs anywhere, or only
// in its length, is written whole.
TEST_F(GameStateFilesTest, AStreamedSaveWritesOnlyATextThatDiffers) {
  const std::string held = LargeDocument(1).ToJson();
  std::string differsAtTheEnd = held;
  // Changes one byte close to the end and keeps the length, so the difference shows only in the
  // last stretch. The result need not be valid JSON, as this test never loads it.
  differsAtTheEnd[differsAtTheEnd.size() - 3] = 'Z';
  const struct {
    const char* name;
    std::string text;
    bool unchanged;
  } cases[] = {
      {"the same text", held, true},
      {"a change in its last stretch", differsAtTheEnd, false},
      {"the held text's start", held.substr(0, held.size() - 1), false},
      {"the held text and more", held + " ", false},
      {"a change in its first bytes", LargeDocument(2).ToJson(), false},
  };
  // The two rows that differ only in length report stretches equal to the held text throughout.
  // Only Finish, which gets the complete text, can find that they differ.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    GameStateFiles files(PathConstants::ForSlot(folder, 0));
    ASSERT_EQ(files.Write(held), "");
    // Takes the held text by address, so that string has to outlive the write.
    GameStateFiles::StreamedWrite write(files, &held);
    {
      // The text reaches the listener a stretch at a time, as the text appender hands it over.
      platform::json::TextListener& listener = *write.Listener();
      // The ends run at one, two, three times REPORT_EVERY and stop short of the text's size,
      // which leaves the last stretch to Finish.
      for (std::size_t end = platform::json::TextAppender::REPORT_EVERY; end < c.text.size();
           end += platform::json::TextAppender::REPORT_EVERY) {
        // Each view starts at the beginning of the text and not where the last one ended: the
        // listener gets all that is finished so far.
        listener.Finished(std::string_view(c.text).substr(0, end));
      }
    }
    ASSERT_EQ(write.Finish(c.text), "");
    EXPECT_EQ(write.Unchanged(), c.unchanged);
    // The first Write into an empty folder makes no backup, so one exists only if the streamed
    // save really replaced the main file.
    EXPECT_EQ(fs::exists(files.Paths().backup), !c.unchanged);
    EXPECT_EQ(*ReadWholeFile(files.Paths().main), c.text);
  }
}

// A disk that fills up (here a file size limit: writing past it fails as on a full disk) or a folder in
// the way while the text streams: what failed is told, the old save still loads and nothing is left.
TEST_F(GameStateFilesTest, AStreamedSaveThatFailsKeepsTheOldFiles) {
  const GameData data = LargeDocument(2);
  for (const bool fullDisk : {true, false}) {
    SCOPED_TRACE(fullDisk ? "a full disk" : "a folder in the way");
    fs::remove_all(folder);
    fs::create_directories(folder);
    GameStateFiles files(PathConstants::ForSlot(folder, 0));
    ASSERT_EQ(files.Write(Document(1)), "");
    fs::path part = files.Paths().temporary;
    part += ".part";
    // The other row needs no folder: there the file opens normally and the writing itself fails
    // later.
    if (!fullDisk) fs::create_directories(part);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write return an error that the save can handle.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    if (fullDisk) {
      // Two stretches are less than the large document, which is longer than three, so the failure
      // comes while the text is still being made. Only the soft limit is lowered, which lets the
      // process raise it again.
      limit.rlim_cur = 2 * platform::json::TextAppender::REPORT_EVERY;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    std::string text;
    GameStateFiles::StreamedWrite write(files, nullptr);
    data.WriteJson(text, write.Listener());
    // Kept in a variable so that the limit and the signal handler are restored before any check
    // can end the test early.
    const std::string failure = write.Finish(text);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, ignored);
    // The message has to name the file that could not be written, in both rows.
    EXPECT_NE(failure.find(part.filename().string()), std::string::npos) << failure;
    // Holds for the blocking folder as well: the failed save removes whatever empty entry stood
    // under this name.
    EXPECT_FALSE(fs::exists(part));
    fs::path newChecksum = files.Paths().MainChecksum();
    // The name under which the new main checksum is prepared before it replaces the old one.
    newChecksum += ".tmp";
    EXPECT_FALSE(fs::exists(newChecksum));
    const GameStateLoad load = files.Load();
    ASSERT_EQ(load.result.status, ReadGameDataStatus::Success);
    // The old save is still in main under its old checksum, so the counter is 1 and not the 2 of
    // the failed document.
    EXPECT_EQ(load.result.data.lastRecordedUtcTime, 1);
  }
}

}  // namespace
}  // namespace hollin
