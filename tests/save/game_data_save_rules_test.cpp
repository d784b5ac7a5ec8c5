/*
 * Drives the game data service through its rules for when a save may be written, what reaches the
 * files and the cloud, and how the player hears of a failure, then covers the player info kept in
 * the same document. The fixture gives the service a time provider that stands still and a cloud
 * sink that only counts. Elapsed time is made by adding to realtimeSinceStartup, so intervals are
 * exact and nothing waits. Tests that need a load from disk either write the files before starting
 * the service or clear the services and start it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/application_lifecycle.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_data_changed_signal.h"
#include "save/player_info/player_info_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

// The time stands still so that two saves of equal content are equal byte for byte; a moving time
// mark would make each document differ from the last.
class FixedTimeProvider final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeSeconds(1'700'000'000);
  }
  bool IsTimeReliable() const override { return reliable; }
  bool reliable = true;
};

class RunningTutorial final : public ITutorialHook {
 public:
  bool Exists() const override { return true; }
  bool IsTutorialRunning() const override { return true; }
};

// Claims success without storing anything, so a test sees how often a cloud copy was asked for and
// nothing more.
class CountingCloud final : public ICloudSaveSink {
 public:
  platform::async::Task<bool> WriteCloudSave(GameData) override {
    ++writes;
    return platform::async::Task<bool>::FromResult(true);
  }
  int writes = 0;
};

class CountingErrorPopup final : public IErrorPopupHook {
 public:
  void ShowStorageWriteError() override { ++shown; }
  int shown = 0;
};

class GameDataServiceTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    TimeProviderStatic::Set(time);
    GameDataService::SetCloudSaveSink(cloud);
  }
  // The hooks were given addresses of objects local to a test body, so they are reset before the
  // base class takes the services down.
  void TearDown() override {
    Hook<ITutorialHook>::Reset();
    Hook<IErrorPopupHook>::Reset();
    GameDataService::SetCloudSaveSink(nullptr);
    GameServicesFixture::TearDown();
  }
  fs::path MainPath() const { return platform::Application::persistentDataPath() / "gameStateData.json"; }

  std::shared_ptr<FixedTimeProvider> time = std::make_shared<FixedTimeProvider>();
  std::shared_ptr<CountingCloud> cloud = std::make_shared<CountingCloud>();
};

TEST_F(GameDataServiceTest, SaveRuleTable) {
  RunningTutorial tutorial;
  struct Case {
    const char* name;
    bool lock;
    bool tutorialRunning;
    bool isAutoSave;
    // Added to the clock after the row's opening save, so it is the exact age of the last save
    // when the rule is asked.
    double secondsSinceLastSave;
    bool saves;
  };
  const Case cases[] = {
      {"explicit save", false, false, false, 0, true},
      {"a lock held", true, false, false, 60, false},
      {"autosave during a tutorial", false, true, true, 60, false},
      {"explicit save during a tutorial", false, true, false, 0, true},
      {"autosave under 10 s", false, false, true, 9.5, false},
      {"autosave after 10 s", false, false, true, 10, true},
  };
  // One service serves all the rows; each row therefore has to leave it unlocked and without a
  // tutorial.
  auto& service = StartService<GameDataService>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarts the ten-second count for this row. Without it the 60 s added by earlier rows would
    // let the 9.5 s autosave through.
    ASSERT_TRUE(service.Serialize(false));
    platform::Time::realtimeSinceStartup += c.secondsSinceLastSave;
    if (c.lock) service.LockSerialisation("GrantingMissionBasedMilestoneRewardsLock");
    if (c.tutorialRunning) Hook<ITutorialHook>::Set(&tutorial);
    // Asked before Serialize, since a save restarts the interval and the autosave at 10 s would
    // then be refused.
    EXPECT_EQ(service.IsSerializationAllowed(c.isAutoSave), c.saves);
    EXPECT_EQ(service.Serialize(c.isAutoSave), c.saves);
    // Runs for the rows that took no lock as well, so releasing a lock that isn't held must change
    // nothing.
    service.UnlockSerialisation("GrantingMissionBasedMilestoneRewardsLock");
    Hook<ITutorialHook>::Reset();
  }
}

TEST_F(GameDataServiceTest, LocksAreASetOfOwners) {
  auto& service = StartService<GameDataService>();
  // Only the address serves as the owner; the value plays no part.
  int screen = 0;
  service.LockSerialisation(&screen);
  // A second lock by the same owner adds nothing: the single unlock below releases it.
  service.LockSerialisation(&screen);
  service.LockSerialisation("flow");
  service.UnlockSerialisation(&screen);
  EXPECT_FALSE(service.Serialize(false)) << "another owner still holds a lock";
  // Locked with a literal and released with a std::string, so a named owner is matched by its text
  // and not by a pointer.
  service.UnlockSerialisation(std::string("flow"));
  EXPECT_TRUE(service.Serialize(false));
}

TEST_F(GameDataServiceTest, CloudCopyOnlyWhenReliableAndOlderThan300Seconds) {
  auto& service = StartService<GameDataService>();
  // Without reliable time the local save still succeeds and only the cloud copy is left out.
  time->reliable = false;
  ASSERT_TRUE(service.Serialize(false));
  EXPECT_EQ(cloud->writes, 0);
  time->reliable = true;
  // The first copy goes out at once: the save skipped above did not start the 300 s count.
  ASSERT_TRUE(service.Serialize(false));
  EXPECT_EQ(cloud->writes, 1);
  platform::Time::realtimeSinceStartup += 300;
  ASSERT_TRUE(service.Serialize(false));
  EXPECT_EQ(cloud->writes, 1) << "exactly 300 s is not older than 300 s";
  // Now 301 s after the last copy, the first whole second past the limit.
  platform::Time::realtimeSinceStartup += 1;
  ASSERT_TRUE(service.Serialize(false));
  EXPECT_EQ(cloud->writes, 2);
}

TEST_F(GameDataServiceTest, SavedDocumentLoadsBackWithPackedRecordsAndUtcMark) {
  {
    auto& service = StartService<GameDataService>();
    EXPECT_EQ(service.GameDataUtcMarkOnLoading(), 0) << "a new player";
    // The callback fills the record while Serialize runs, so the value reaches the file without a
    // direct change to the service's data.
    service.RegisterBeforeSerialize("boards",
                                    [](GameData& data) { data.Record("mergeGridsData")["grids"] = 3; });
    ASSERT_TRUE(service.Serialize(false));
    // Ends the service, and with it the reference above, which is why that reference lives in a
    // block of its own. The next start has to read from disk.
    Services::Clear();
  }
  auto& service = StartService<GameDataService>();
  EXPECT_EQ(service.LoadSource(), GameStateSource::Main);
  EXPECT_EQ(service.GameDataUtcMarkOnLoading(), 1'700'000'000);
  EXPECT_EQ(service.Data().FindRecord("mergeGridsData")->at("grids"), 3);
}

TEST_F(GameDataServiceTest, TooNewSaveBlocksSavingAndKeepsTheFile) {
  const std::string json = R"({"version":11,"playerInfoData":{}})";
  std::ofstream(MainPath(), std::ios::binary) << json;
  // The checksum is the right one for this text, so the version alone, one above the current 10,
  // is what gets the file refused.
  std::ofstream(MainPath().string() + ".chk", std::ios::binary) << ComputeGameStateChecksum(json);
  auto& service = StartService<GameDataService>();
  EXPECT_EQ(service.LoadStatus(), ReadGameDataStatus::VersionToHigh);
  EXPECT_TRUE(service.IsSavingBlocked());
  EXPECT_FALSE(service.Serialize(false));
  EXPECT_EQ(ReadWholeFile(MainPath()), json);
}

// The player's progress may still be in those files: nothing is written over them, and the player is told
// once, when the popups exist.
TEST_F(GameDataServiceTest, MainAndBackupBothFailingTurnSavingOffTouchNoFileAndTellThePlayerOnce) {
  const std::string main = R"({"version":10,"lastRecordedUtcTime":2})";
  const std::string backup = R"({"version":10,"lastRecordedUtcTime":1})";
  std::ofstream(MainPath(), std::ios::binary) << main;
  // A checksum has 32 characters, so "0" can match no text: both files hold well-formed JSON and
  // fail on the checksum alone.
  std::ofstream(MainPath().string() + ".chk", std::ios::binary) << "0";
  std::ofstream(MainPath().string() + ".bak", std::ios::binary) << backup;
  std::ofstream(MainPath().string() + ".bak.chk", std::ios::binary) << "0";
  const auto folderListing = [] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(platform::Application::persistentDataPath()))
      names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before two listings are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = folderListing();
  CountingErrorPopup popup;
  Hook<IErrorPopupHook>::Set(&popup);
  // Started ahead of the data service, which has to hear the GameLoadedSignal fired further down.
  StartService<SignalBusService>();

  auto& service = StartService<GameDataService>();
  EXPECT_EQ(service.LoadStatus(), ReadGameDataStatus::Failure);
  EXPECT_TRUE(service.IsSavingBlocked());
  EXPECT_EQ(popup.shown, 0) << "the popups do not exist before the game has loaded";
  EXPECT_FALSE(service.Serialize(false));
  // Well past the ten seconds an autosave has to wait, so the interval can't be what keeps the
  // update, pause and quit below from writing.
  platform::Time::realtimeSinceStartup += 60;
  service.Update();
  service.OnApplicationPause(true);
  service.OnApplicationQuit();
  Bus().Fire(GameLoadedSignal{});
  // Fired twice to show that the popup follows the first signal only.
  Bus().Fire(GameLoadedSignal{});
  EXPECT_EQ(popup.shown, 1);
  EXPECT_EQ(ReadWholeFile(MainPath()), main);
  EXPECT_EQ(ReadWholeFile(MainPath().string() + ".bak"), backup);
  EXPECT_EQ(folderListing(), before);
}

TEST_F(GameDataServiceTest, WriteFailureShowsTheStoragePopup) {
  CountingErrorPopup popup;
  Hook<IErrorPopupHook>::Set(&popup);
  auto& service = StartService<GameDataService>();
  // A folder of this name stops the temporary file from being opened for writing, whatever rights
  // the test runs with.
  fs::create_directories(platform::Application::persistentDataPath() / "gameStateData_tmp.json.part");
  EXPECT_FALSE(service.Serialize(false));
  EXPECT_EQ(popup.shown, 1);
}

// A save of bytes the files already hold writes nothing, so the backup keeps the save before it; a
// failed write is not taken as holding them.
TEST_F(GameDataServiceTest, UnchangedDocumentIsWrittenOnceAndRetriedAfterAFailure) {
  auto& service = StartService<GameDataService>();
  int grids = 1;
  // Captures grids by reference, so each save picks up the value the variable has at that moment.
  service.RegisterBeforeSerialize("boards",
                                  [&](GameData& data) { data.Record("mergeGridsData")["grids"] = grids; });
  const fs::path part = platform::Application::persistentDataPath() / "gameStateData_tmp.json.part";
  const std::string backup = MainPath().string() + ".bak";
  fs::create_directories(part);
  EXPECT_FALSE(service.Serialize(false));
  fs::remove(part);
  // Same content as the failed attempt. Had the service remembered those bytes as written, this
  // save would be skipped and no main file would exist.
  ASSERT_TRUE(service.Serialize(false));
  ASSERT_TRUE(fs::exists(MainPath())) << "the failed write left nothing to skip over";
  const std::optional<std::string> first = ReadWholeFile(MainPath());
  ASSERT_TRUE(service.Serialize(false));
  ASSERT_TRUE(service.Serialize(false));
  // A second real write would have moved the main file to the backup, so a missing backup proves
  // that both saves were skipped.
  EXPECT_FALSE(fs::exists(backup)) << "the same bytes were written again";
  grids = 2;
  ASSERT_TRUE(service.Serialize(false));
  // The first save went to the backup when the changed one replaced it.
  EXPECT_EQ(ReadWholeFile(backup), first);
  EXPECT_NE(ReadWholeFile(MainPath()), first);
  // Each save is written into an earlier one's string: a longer text, then a shorter one, come out whole.
  grids = 1'234'567;
  ASSERT_TRUE(service.Serialize(false));
  grids = 1;
  ASSERT_TRUE(service.Serialize(false));
  // With grids back at 1 the bytes equal the first save again. Any tail left over from the longer
  // text with 1234567 would show here.
  EXPECT_EQ(ReadWholeFile(MainPath()), first);
}

TEST_F(GameDataServiceTest, AsksForASaveShareOneWriteByTheNextUpdateAndWaitForALock) {
  // This test never calls Update itself; the Step calls below have to bring it to the service.
  ApplicationLifecycle::Create();
  auto& service = StartService<GameDataService>();
  int grids = 0;
  service.RegisterBeforeSerialize("boards",
                                  [&](GameData& data) { data.Record("mergeGridsData")["grids"] = grids; });
  // Reads the file and not the service, so it tells what is really on disk; -1 means there is no
  // main file.
  auto savedGrids = [&] {
    const std::optional<std::string> text = ReadWholeFile(MainPath());
    return text ? platform::json::detail::ParseText(*text)["mergeGridsData"]["grids"].get<int>() : -1;
  };
  ASSERT_TRUE(service.Serialize(false));
  // The callback reads grids when the save is written, not when it is asked for, so three asks end
  // in one write holding 3.
  for (const int value : {1, 2, 3}) {
    grids = value;
    service.SaveSoon();
  }
  EXPECT_EQ(savedGrids(), 0) << "nothing is written when asked";
  Step();
  EXPECT_EQ(savedGrids(), 3);

  service.LockSerialisation("flow");
  grids = 4;
  service.SaveSoon();
  // The ask outlives several updates under the lock. After the unlock a single step writes 4
  // without a new ask.
  Step(3);
  EXPECT_EQ(savedGrids(), 3) << "held while locked";
  service.UnlockSerialisation(std::string("flow"));
  Step();
  EXPECT_EQ(savedGrids(), 4);

  grids = 5;
  service.SaveSoon();
  ASSERT_TRUE(service.Serialize(false));
  // If the ask were still open, the next step would write this 6; the file staying at 5 shows that
  // the forced save settled it.
  grids = 6;
  Step();
  EXPECT_EQ(savedGrids(), 5) << "the forced save took the ask with it";
}

TEST_F(GameDataServiceTest, PlayerInfoStoresTextAndParsesWithDefaults) {
  StartService<SignalBusService>();
  StartService<GameDataService>();
  auto& info = StartService<PlayerInfoService>();
  std::vector<PlayerInfoDataChangedSignal> fired;
  // Immediate delivery puts the signals in the list before SetData returns, so no frame has to be
  // stepped.
  Bus().Subscribe<PlayerInfoDataChangedSignal>(
      SignalBus::Handler<PlayerInfoDataChangedSignal>::FromLambda(
          [&](const PlayerInfoDataChangedSignal& s) { fired.push_back(s); }),
      InvokeTime::Immediate);
  info.SetData("discordreward", true);
  // Above 2,147,483,647, the largest 32-bit int: GetLong returns it whole, while GetInt gives the
  // caller's default and not a cut-off number.
  info.SetData("specialbubblelastspawntimestamp", int64_t{3'000'000'123});
  info.SetData("clientversion", "2.15");
  info.SetData("ratio", 0.1);
  EXPECT_TRUE(info.GetBool("discordreward"));
  EXPECT_EQ(info.GetLong("specialbubblelastspawntimestamp", -1), 3'000'000'123);
  EXPECT_EQ(info.GetInt("specialbubblelastspawntimestamp", -1), -1) << "out of int range";
  // The text "2.15" is no whole number, so the default 5 comes back and not 2.
  EXPECT_EQ(info.GetInt("clientversion", 5), 5);
  EXPECT_FALSE(info.GetBool("missing", false));
  EXPECT_EQ(*info.GetText("ratio"), "0.1");
  EXPECT_EQ(*info.GetText("discordreward"), "True");
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0].Key, "discordreward");
  // The signal carries the stored text, so true arrives as "True".
  EXPECT_EQ(fired[0].Value, "True");
  info.SetData("surveyreward", "TRUE");
  EXPECT_TRUE(info.GetBool("surveyreward")) << "case-insensitive";
  EXPECT_EQ(info.GetKeysByPrefix("s"),
            (std::vector<std::string>{"specialbubblelastspawntimestamp", "surveyreward"}));
  info.RemoveData("surveyreward");
  EXPECT_EQ(info.GetText("surveyreward"), nullptr);
  // A type with no text form: nothing is stored under the key and an error is logged.
  struct Unsupported {};
  info.SetData("odd", Unsupported{});
  EXPECT_EQ(info.GetText("odd"), nullptr);
  EXPECT_FALSE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
