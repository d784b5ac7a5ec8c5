#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "content_test_support.h"
#include "platform/engine/player_prefs.h"

namespace platform {
namespace {

using testing_support::LoggedErrors;
using testing_support::TempFolder;

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::SetStorageFolder(folder_.path()); }
  void TearDown() override { PlayerPrefs::SetStorageFolder({}); }

  // What a new run of the app sees.
  void Restart() { PlayerPrefs::SetStorageFolder(folder_.path()); }

  TempFolder folder_;
};

TEST_F(PrefsStoreTest, SavedPreferencesSurviveARestart) {
  PlayerPrefs::SetInt("RATING_SHOWN_KEY", 1);
  PlayerPrefs::SetFloat("MUSIC_SETTING_KEY", 0.35f);
  PlayerPrefs::SetString("LANGUAGE_SETTING_KEY", "German");
  PlayerPrefs::SetString("EMPTY", "");
  PlayerPrefs::SetFloat("NOT_A_NUMBER", std::nanf(""));  // JSON has no NaN: must not spoil the file
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("RATING_SHOWN_KEY", 2);  // never saved

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("RATING_SHOWN_KEY"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("MUSIC_SETTING_KEY"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString("LANGUAGE_SETTING_KEY"), "German");
  EXPECT_TRUE(PlayerPrefs::HasKey("EMPTY"));
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("NOT_A_NUMBER")));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "prefs.json.tmp"));

  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("RATING_SHOWN_KEY"));
}

TEST_F(PrefsStoreTest, AKeyReadWithAnotherTypeGivesTheDefault) {
  PlayerPrefs::SetInt("int", 3);
  PlayerPrefs::SetFloat("float", 1.5f);
  PlayerPrefs::SetString("string", "7");
  EXPECT_EQ(PlayerPrefs::GetFloat("int", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 4), 4);

  // Setting another type replaces the value; deleting forgets it.
  PlayerPrefs::SetString("int", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");
  PlayerPrefs::DeleteKey("int");
  EXPECT_FALSE(PlayerPrefs::HasKey("int"));
  EXPECT_TRUE(PlayerPrefs::HasKey("float"));

  // Types survive the file too: a whole float stays a float.
  PlayerPrefs::SetFloat("float", 1.0f);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetFloat("float"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
}

TEST_F(PrefsStoreTest, ACorruptFileGivesDefaultsOneErrorAndIsKeptAside) {
  const char* corruptFiles[] = {
      "{\"ints\": {\"A\": 1",               // cut short
      "[1, 2]",                             // not an object
      R"({"ints": {"A": "one"}})",          // wrong value type
      R"({"ints": {"A": 1}, "bytes": {}})"  // unknown group
  };
  for (const char* contents : corruptFiles) {
    PlayerPrefs::SetStorageFolder({});
    folder_.Write("prefs.json", contents);
    LoggedErrors errors;
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("A")) << contents;
    ASSERT_EQ(errors.messages().size(), 1u) << contents;
    EXPECT_NE(errors.messages()[0].find("prefs.json"), std::string::npos) << errors.messages()[0];
    EXPECT_EQ(folder_.Read("prefs.json.corrupt"), contents);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "prefs.json"));

    // The next save starts a fresh file and leaves the damaged one alone.
    PlayerPrefs::SetInt("B", 2);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
    EXPECT_EQ(folder_.Read("prefs.json.corrupt"), contents);
    EXPECT_EQ(errors.messages().size(), 1u);
  }
}

// The write runs on the background writer; its failure is logged on the caller's thread by the wait,
// and the same values are written once the folder can be made.
TEST_F(PrefsStoreTest, AFailedSaveIsLoggedKeepsTheValuesAndIsTriedAgain) {
  folder_.Write("blocker", "a file where the folder should be");
  PlayerPrefs::SetStorageFolder(folder_.path() / "blocker");
  PlayerPrefs::SetInt("A", 1);
  LoggedErrors errors;
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  ASSERT_EQ(errors.messages().size(), 1u);
  EXPECT_NE(errors.messages()[0].find("could not save"), std::string::npos);
  EXPECT_NE(errors.messages()[0].find((folder_.path() / "blocker").string()), std::string::npos)
      << errors.messages()[0];
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 1);

  std::filesystem::remove(folder_.path() / "blocker");
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  EXPECT_EQ(errors.messages().size(), 1u);
  PlayerPrefs::SetStorageFolder(folder_.path() / "blocker");
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 1);
}

// Saves queue behind the one being written and a newer text replaces one not yet started: however the
// writer interleaves, the file ends with the last one.
TEST_F(PrefsStoreTest, AfterAWaitTheFileHoldsTheLastOfManySaves) {
  for (int i = 0; i < 200; ++i) {
    PlayerPrefs::SetInt("A", i);
    PlayerPrefs::SetString("B", std::string(static_cast<std::size_t>(i % 7) * 1000, 'x'));
    PlayerPrefs::Save();
  }
  PlayerPrefs::WaitForSave();
  const std::string last = folder_.Read("prefs.json");
  EXPECT_NE(last.find("\"A\": 199"), std::string::npos) << last;
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "prefs.json.tmp"));
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 199);
  EXPECT_EQ(PlayerPrefs::GetString("B").size(), 3000u);
}

// A save of what the file already holds from this run writes nothing (each write is two flushes); a
// change is written again.
TEST_F(PrefsStoreTest, UnchangedPreferencesAreNotWrittenAgain) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  const std::string marked = "{\"ints\": {\"A\": 1}, \"floats\": {}, \"strings\": {}}";
  folder_.Write("prefs.json", marked);
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  EXPECT_EQ(folder_.Read("prefs.json"), marked);
  PlayerPrefs::SetInt("A", 2);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 2);
}

// A later run that saves what it read leaves the file alone; a change, or the same values in another
// form than the writer's, is written.
TEST_F(PrefsStoreTest, ARestartThatChangesNothingLeavesTheFileAlone) {
  const std::filesystem::path file = folder_.path() / "prefs.json";
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetString("B", "x");
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  const std::string written = folder_.Read("prefs.json");
  Restart();
  std::filesystem::last_write_time(file, longAgo);
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  EXPECT_EQ(std::filesystem::last_write_time(file), longAgo);

  PlayerPrefs::SetInt("A", 2);
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  EXPECT_NE(std::filesystem::last_write_time(file), longAgo);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 2);

  folder_.Write("prefs.json", "{\"ints\": {\"A\": 1}, \"floats\": {}, \"strings\": {\"B\": \"x\"}}");
  Restart();
  PlayerPrefs::Save();
  PlayerPrefs::WaitForSave();
  EXPECT_EQ(folder_.Read("prefs.json"), written);
}

}  // namespace
}  // namespace platform
