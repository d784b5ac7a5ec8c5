/*
 * Plays out a save conflict between two devices of one account, from the boot check to the
 * player's choice and the start after it. The fixture puts a newer save in the cloud from the
 * phone, and Boot runs the tablet's start sequence on a save folder that outlives a restart. While
 * the conflict is open, uploads are held and the cloud document must stay exactly as the phone
 * left it. A choice then settles the local file, the cloud copy and a kept version of the save
 * that lost. The last tests look at the hold itself and at saving that is switched off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "frame/scenes/scene_handler.h"
#include "frame/time/time_provider_factory.h"
#include "frame/time/time_provider_static.h"
#include "platform/canvas/button.h"
#include "platform/engine/json.h"
#include "save/conflict/cloud_save_conflict.h"
#include "save/conflict/cloud_save_conflict_scene_controller.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/firebase/cloud_save_document.h"
#include "save/game_data/game_data_queries.h"
#include "save/game_data/game_state_files.h"
#include "save/server_time/server_time_service.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;
using platform::cloud::LocalBackend;
using platform::cloud::Provider;

// Times are in seconds: the cloud copy is 3600 s, one hour, newer than the local save.
constexpr int64_t LOCAL_SAVED_AT = 1'700'000'000;
constexpr int64_t CLOUD_SAVED_AT = LOCAL_SAVED_AT + 3600;

GameData SaveAtLevel(int level, int64_t savedAt, std::string deviceId) {
  // The document is dated a day (86400 s) before the local save time, so both save times used here
  // lie after it.
  GameData data = GameData::NewDocument(LOCAL_SAVED_AT - 86400);
  data.lastRecordedUtcTime = savedAt;
  data.deviceId = std::move(deviceId);
  data.Record("playerLevelData")["level"] = level;
  return data;
}

int Level(const GameData& data) {
  return GameDataQueries(data).GetPlayerLevel();
}

class TrackedEvents final : public ITrackingHook {
 public:
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    std::string text(name);
    // Parameters are joined in the order they were sent, as "name key=value key=value", so a
    // comparison with the text also fixes their order. An empty value leaves "key=".
    for (const auto& [key, value] : parameters) text += " " + key + "=" + value;
    events.push_back(text);
  }
  std::vector<std::string> events;
};

// The tablet (the app's default backend) and the phone share one account. The phone wrote a cloud copy at
// level 25, an hour after the tablet's own save; the tablet boots without an interruption service, so the
// check runs at once.
class CloudCopyHeldTest : public testing::FirebaseFixture {
 protected:
  void SetUp() override {
    FirebaseFixture::SetUp();
    GameDataService::SetReloadAction([this] { ++reloads; });
    Hook<ITrackingHook>::Set(&tracking);
    // The phone is a second client of the same server. Signing in with the same provider on both
    // must give one uid, or the two would not share a cloud document.
    phone = &Device("phone");
    uid = SignInWithGoogle(*phone);
    EXPECT_EQ(SignInWithGoogle(*backend), uid);
    // This service is a local object on the phone's backend, gone at the end of SetUp, so it is
    // not the one that Boot starts for the tablet.
    FirebaseService onPhone(*phone);
    EXPECT_TRUE(Await(onPhone.WriteCloudSave(SaveAtLevel(25, CLOUD_SAVED_AT, "phone"))));
    // The baseline for every later check that nothing was uploaded.
    phonesCopy = CloudJson();
  }
  void TearDown() override {
    // The hook and the reload action refer to members of this fixture, so they are taken off
    // before the services are cleared and the base fixture goes.
    Hook<ITrackingHook>::Reset();
    GameDataService::SetReloadAction(nullptr);
    Services::Clear();
    SceneHandler::Reset();
    FirebaseFixture::TearDown();
  }

  std::string SignInWithGoogle(LocalBackend& device) {
    auto credential = Await(platform::cloud::ProviderSignIn::SignIn(device, Provider::Google));
    return Await(device.auth().SignInWithCredentialAsync(*credential))->uid();
  }

  fs::path SaveFolder() const { return dataDir() / "tablet-save"; }
  fs::path MainSave() const { return PathConstants::ForSlot(SaveFolder(), 0).main; }
  // The suffix goes after the whole file name, extension included, so the kept save lies beside
  // the main one.
  fs::path Replaced() const { return MainSave().string() + CloudSaveConflict::REPLACED_SUFFIX; }

  void WriteLocalSave(const std::string& json) {
    fs::create_directories(SaveFolder());
    // Write returns an error text, and an empty one means success.
    ASSERT_EQ(GameStateFiles(PathConstants::ForSlot(SaveFolder(), 0)).Write(json), "");
  }

  std::string CloudJson() {
    const auto stored = backend->Admin().GetDocument("users", uid);
    // No document gives an empty string and a document without a usable save gives "unreadable",
    // so a comparison can tell the two apart. The lookup follows the current uid, which one test
    // changes.
    if (!stored.exists()) return {};
    return CloudSaveDocument::SaveJson(stored.data()).value_or("unreadable");
  }

  static GameData Parse(const std::string& json) {
    return GameData::FromValue(platform::json::Value::parse(json));
  }

  // The save folder's boot rows, in their order, up to the check at loading complete.
  GameDataService& Boot() {
    StartService<FirebaseService>();
    StartService<ServerTimeService>();
    TimeProviderStatic::Set(TimeProviderFactory::Create());
    // The cloud copy is read before the game data service starts and the check is scheduled last,
    // so the check finds both saves. Boot runs no frames after scheduling; the caller does that
    // with OpenDialog or Step.
    Await(ReadCloudGameStateCommand().Execute({}));
    // The data folder is there before the game starts, as the app's is.
    fs::create_directories(SaveFolder());
    GameDataService::SetStorageFolder(SaveFolder());
    GameDataService& save = StartService<GameDataService>();
    HandleGameStateConflictCommand::Schedule();
    return save;
  }

  CloudSaveConflictSceneController& OpenDialog() {
    // A controller can be there without a choice to make, so its existence alone does not show
    // that the conflict is open.
    EXPECT_TRUE(RunUntil([] {
      auto* dialog = CloudSaveConflictSceneController::Get();
      return dialog != nullptr && dialog->IsAwaitingChoice();
    }));
    return *CloudSaveConflictSceneController::Get();
  }

  // Twenty seconds of play with every way the save reaches the cloud tried.
  void PlayAndTryToUpload(GameDataService& save) {
    // The long run gives automatic saving its chance, then both explicit ways are used, and the
    // last 60 frames leave time for an upload to arrive.
    Step(1200);
    save.Serialize(false);
    save.SaveToCloud();
    Step(60);
  }

  // Drops what the running game holds but leaves the save folder, the backend and the fixture's
  // counters, so events add up across restarts.
  void Restart() {
    Services::Clear();
    SceneHandler::Reset();
    Step(2);
  }

  LocalBackend* phone = nullptr;
  std::string uid;
  std::string phonesCopy;
  TrackedEvents tracking;
  int reloads = 0;
};

TEST_F(CloudCopyHeldTest, AfterAReinstallTheNewerCloudCopyIsOfferedFirstAndNothingIsUploadedUntilChosen) {
  GameDataService& save = Boot();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  // Without a local save file the tablet starts a fresh document at level 0, so there is nothing
  // of its own to put first. The event agrees: the player id on the device is empty, and an
  // unknown player does not count as another one.
  EXPECT_TRUE(dialog.OffersOtherFirst());
  EXPECT_EQ(Level(*dialog.Other()), 25);
  EXPECT_EQ(Level(*dialog.Local()), 0);
  ASSERT_EQ(tracking.events.size(), 1u);
  EXPECT_EQ(tracking.events[0],
            "cloudsaveconflict anothersavedata=False newer=True morexp=True anotherdevice=True "
            "playeridondevice= playeridonserver=" +
                uid);

  PlayAndTryToUpload(save);
  EXPECT_EQ(CloudJson(), phonesCopy);
}

TEST_F(CloudCopyHeldTest, KeepingTheCloudCopyReplacesTheLocalSaveAndKeepsTheOldOneBesideIt) {
  WriteLocalSave(SaveAtLevel(20, LOCAL_SAVED_AT, "").ToJson());
  Boot();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  EXPECT_FALSE(dialog.OffersOtherFirst()) << "this device had a save of its own";
  // The wait is taken before the press, so it belongs to this choice.
  const platform::async::Task<> decision = dialog.Decision();
  dialog.View()->serverButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return decision.IsCompleted(); }, 11 * 60));

  EXPECT_EQ(reloads, 1);
  // The losing save moves to the side file and the winner takes the main one: level 20 and level
  // 25 change places on disk, while the cloud stays at 25.
  EXPECT_EQ(Level(Parse(*ReadWholeFile(MainSave()))), 25);
  EXPECT_EQ(Level(Parse(*ReadWholeFile(Replaced()))), 20) << "the old local save can be brought back";
  EXPECT_EQ(Level(Parse(CloudJson())), 25);
  EXPECT_EQ(tracking.events.back(), "cloudsaveconflictdecision playerdecision=server");
}

TEST_F(CloudCopyHeldTest, KeepingTheOlderLocalSaveWritesTheCloudOnlyThenAndKeepsTheCloudCopyBesideIt) {
  WriteLocalSave(SaveAtLevel(20, LOCAL_SAVED_AT, "").ToJson());
  GameDataService& save = Boot();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  PlayAndTryToUpload(save);
  EXPECT_EQ(CloudJson(), phonesCopy) << "no overwrite without the player's choice";

  const platform::async::Task<bool> chosen = dialog.Choose(false);
  ASSERT_TRUE(RunUntil([&] { return chosen.IsCompleted(); }, 11 * 60));
  EXPECT_TRUE(chosen.GetResult());
  // The document in memory is already the chosen one, so no reload is asked for, unlike when the
  // cloud copy wins.
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(Level(Parse(CloudJson())), 20);
  // Both sides are parsed and written again, so the whole documents are compared without regard to
  // how the text was laid out.
  EXPECT_EQ(Parse(*ReadWholeFile(Replaced())).ToJson(), Parse(phonesCopy).ToJson());
  EXPECT_EQ(tracking.events.back(), "cloudsaveconflictdecision playerdecision=device");

  // The next decision replaces the kept document.
  dialog.ShowDialog(save.Data(), SaveAtLevel(30, CLOUD_SAVED_AT, "phone"));
  const platform::async::Task<bool> second = dialog.Choose(false);
  ASSERT_TRUE(RunUntil([&] { return second.IsCompleted(); }, 11 * 60));
  // There is one side file: level 30 takes the place of the level 25 kept a moment ago.
  EXPECT_EQ(Level(Parse(*ReadWholeFile(Replaced()))), 30);
}

TEST_F(CloudCopyHeldTest, AnOpenConflictComesBackAfterARestartOfflineWithTheCachedCloudCopy) {
  Boot();
  OpenDialog();
  Restart();
  // The backend goes offline before the second boot, so the copy offered there cannot come from
  // the server.
  backend->SetOffline(true);
  GameDataService& save = Boot();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  EXPECT_EQ(Level(*dialog.Other()), 25) << "read from this device's cache";
  EXPECT_TRUE(dialog.OffersOtherFirst());
  EXPECT_EQ(tracking.events.size(), 1u) << "one conflict, shown twice";

  backend->SetOffline(false);
  // Being online again must not let an upload through, since the conflict survived the restart and
  // is still unsettled.
  PlayAndTryToUpload(save);
  EXPECT_EQ(CloudJson(), phonesCopy);
  const platform::async::Task<> decision = dialog.Decision();
  dialog.View()->serverButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return decision.IsCompleted(); }, 11 * 60));
  EXPECT_EQ(Level(Parse(*ReadWholeFile(MainSave()))), 25);

  // Settled: the next start finds the same copy on both sides and saves to the cloud again.
  Restart();
  // The reload action just counts in this fixture, so it takes the restart to load the chosen save
  // from disk.
  GameDataService& reloaded = Boot();
  Step(10);
  const CloudSaveConflictSceneController* settled = CloudSaveConflictSceneController::Get();
  // Either no dialog was opened or it has nothing to ask; both mean that the check found no
  // conflict.
  EXPECT_TRUE(settled == nullptr || !settled->IsAwaitingChoice());
  EXPECT_FALSE(FirebaseService::Get().IsCloudCopyHeld());
  reloaded.Data().Record("playerLevelData")["level"] = 26;
  reloaded.SaveToCloud();
  // The new level reaching the cloud shows that the hold is really gone and not merely reported
  // so.
  ASSERT_TRUE(RunUntil([&] { return Level(Parse(CloudJson())) == 26; }));
}

// A check that is still running holds writes as a matter of course; only a conflict left to the player is
// worth a line, once per hold. Either way the held write is remembered for the release.
TEST_F(CloudCopyHeldTest, AHeldWriteIsLoggedOnlyWhileAConflictWaitsForThePlayer) {
  FirebaseService& firebase = StartService<FirebaseService>();
  const auto waits = [this] {
    int count = 0;
    for (const auto& entry : logs()) {
      count += entry.type == platform::LogType::Warning &&
               entry.message == "FirebaseService: the cloud save waits until the save conflict is settled";
    }
    return count;
  };
  // Held with no conflict marked open, as while the check is running: the write is refused without
  // a warning.
  firebase.HoldCloudCopy();
  EXPECT_FALSE(Await(firebase.WriteCloudSave(SaveAtLevel(3, LOCAL_SAVED_AT, ""))));
  EXPECT_EQ(waits(), 0);
  // True tells the caller that a write was refused during the hold, so there is something left to
  // save.
  EXPECT_TRUE(firebase.ReleaseCloudCopy());

  firebase.HoldCloudCopy();
  // From here the hold is one that waits for the player, so the two refused writes below log a
  // single line between them.
  CloudSaveConflict::MarkOpen({uid, false});
  for (int i = 0; i < 2; ++i)
    EXPECT_FALSE(Await(firebase.WriteCloudSave(SaveAtLevel(3, LOCAL_SAVED_AT, ""))));
  EXPECT_EQ(waits(), 1);
  EXPECT_TRUE(firebase.ReleaseCloudCopy());
  CloudSaveConflict::ClearOpen();
  // The release reports the refused writes but does not send them, so the phone's copy is still
  // there.
  EXPECT_EQ(CloudJson(), phonesCopy);
}

TEST_F(CloudCopyHeldTest, SaveToCloudUploadsNothingWhileSavingIsOff) {
  struct Case {
    const char* name;
    bool tooNewLocalSave;
    bool uploads;
  };
  const Case cases[] = {{"saving on", false, true}, {"the local save is from a newer version", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Without this the second case would start from the files of the first.
    fs::remove_all(SaveFolder());
    // A new player of this device, with no cloud copy yet: nothing holds the copy.
    backend->auth().SignOut();
    uid = SignInAnonymously(*backend);
    GameData own = SaveAtLevel(20, LOCAL_SAVED_AT, "");
    // One version above the current one makes the save unreadable for this game, which must block
    // saving so that the newer file is not overwritten.
    if (c.tooNewLocalSave) own.version = GameData::CURRENT_VERSION + 1;
    WriteLocalSave(own.ToJson());
    const std::string before = CloudJson();
    GameDataService& save = Boot();
    Step(10);
    // With no hold in place, a missing upload in the second case can come only from the blocked
    // saving.
    ASSERT_FALSE(FirebaseService::Get().IsCloudCopyHeld());
    EXPECT_EQ(save.IsSavingBlocked(), c.tooNewLocalSave);

    save.Data().Record("playerLevelData")["level"] = 1;
    save.SaveToCloud();
    Step(60);
    // The new user has no document, so the text before is empty and a first upload shows as a
    // change.
    EXPECT_EQ(CloudJson() != before, c.uploads);
  }
}

}  // namespace
}  // namespace hollin
