/*
 * Plays a save conflict between two devices signed in to one account, once with a shared database
 * file and once through a server. The phone uploads a level 7 save; the tablet reads the cloud
 * copy, loads its own new save and then schedules the conflict check, which opens a dialog holding
 * both documents. Choosing the server's document triggers the reload action, and a second start of
 * the services finds level 7 and no conflict. Both starts keep the order read, load, check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "platform/canvas/button.h"
#include "platform/engine/json.h"
#include "save/conflict/cloud_save_conflict_scene_controller.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/game_data/game_data_queries.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

using platform::cloud::LocalBackend;
using platform::cloud::Provider;

// Runs each scheduled interruption at once, as the interruption service would with nothing else queued.
class ImmediateInterruptions final : public IGameplayInterruptionHook, public ITrackingHook {
 public:
  // Starts the command and keeps its task, so running[n] belongs to the n-th scheduled
  // interruption, counted from 0, and tells whether it has finished.
  void ScheduleInterruption(std::shared_ptr<ICommand> command, int priority) override {
    priorities.push_back(priority);
    running.push_back(std::dynamic_pointer_cast<AAsyncCommand>(command)->Execute({}));
  }
  // Builds one line per event from its name and two chosen keys, for example "cloudsaveconflict
  // newer=True morexp=True". Other parameters are dropped, so they do not affect the comparison.
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    std::string text(name);
    for (const auto& [key, value] : parameters) {
      if (key == "newer" || key == "morexp") text += " " + key + "=" + value;
    }
    events.push_back(text);
  }
  std::vector<int> priorities;
  std::vector<platform::async::Task<>> running;
  std::vector<std::string> events;
};

// Both devices share the database file, or reach it through a hollin-server.
class TwoDevicesSaveConflictTest : public testing::FirebaseFixture,
                                   public ::testing::WithParamInterface<std::string> {
 protected:
  // GoogleTest calls SetUp after the constructor, so the choice is already in place when the base
  // SetUp runs.
  TwoDevicesSaveConflictTest() { serveOverNetwork = GetParam() == "Server"; }

  void SetUp() override {
    FirebaseFixture::SetUp();
    Hook<IGameplayInterruptionHook>::Set(&interruptions);
    Hook<ITrackingHook>::Set(&interruptions);
    GameDataService::SetReloadAction([this] { ++reloads; });
  }
  void TearDown() override {
    GameDataService::SetReloadAction(nullptr);
    Services::Clear();
    SceneHandler::Reset();
    FirebaseFixture::TearDown();
  }

  // Works in two steps: the provider yields a credential, which the device's auth then exchanges
  // for a signed-in user. Equal uids from two devices mean one account.
  std::string SignInWithGoogle(LocalBackend& device) {
    auto credential = Await(platform::cloud::ProviderSignIn::SignIn(device, Provider::Google));
    return Await(device.auth().SignInWithCredentialAsync(*credential))->uid();
  }

  ImmediateInterruptions interruptions;
  int reloads = 0;
};

INSTANTIATE_TEST_SUITE_P(Backends, TwoDevicesSaveConflictTest, ::testing::Values("SharedFile", "Server"),
                         [](const auto& info) { return info.param; });

TEST_P(TwoDevicesSaveConflictTest, TheSecondDeviceSeesTheFirstsCloudCopyAndIsOfferedBoth) {
  // The phone played to level 7 and copied its save to the cloud; the tablet then installs the game and
  // signs in to the same account.
  LocalBackend& phone = Device("phone");
  ASSERT_EQ(SignInWithGoogle(phone), SignInWithGoogle(*backend));
  // The phone's service is a plain local object, while the tablet's is started through Services,
  // so the two can exist side by side.
  FirebaseService onPhone(phone);
  GameData phoneSave = GameData::NewDocument(1'700'000'000);
  phoneSave.lastRecordedUtcTime = 1'700'003'600;
  phoneSave.deviceId = "phone";
  phoneSave.Record("playerLevelData")["level"] = 7;
  ASSERT_TRUE(Await(onPhone.WriteCloudSave(phoneSave)));

  // The tablet's boot: the read starts before its save loads, the check runs at loading complete.
  StartService<FirebaseService>();
  Await(ReadCloudGameStateCommand().Execute({}));
  GameDataService& tablet = StartService<GameDataService>();
  ASSERT_EQ(tablet.GameDataUtcMarkOnLoading(), 0) << "a new player on the tablet";
  HandleGameStateConflictCommand::Schedule();
  ASSERT_EQ(interruptions.priorities, std::vector<int>{HandleGameStateConflictCommand::PRIORITY});

  ASSERT_TRUE(WaitFor([] {
    auto* dialog = CloudSaveConflictSceneController::Get();
    return dialog != nullptr && dialog->IsAwaitingChoice();
  }));
  CloudSaveConflictSceneController& dialog = *CloudSaveConflictSceneController::Get();
  EXPECT_EQ(GameDataQueries(*dialog.Local()).GetPlayerLevel(), 0);
  EXPECT_EQ(GameDataQueries(*dialog.Other()).GetPlayerLevel(), 7);
  EXPECT_EQ(dialog.Other()->lastRecordedUtcTime, phoneSave.lastRecordedUtcTime);
  EXPECT_EQ(interruptions.events, std::vector<std::string>{"cloudsaveconflict newer=True morexp=True"});
  EXPECT_FALSE(interruptions.running[0].IsCompleted()) << "the interruption lasts while the dialog is open";

  // Takes the phone's document, which lets the waiting interruption run to its end.
  dialog.View()->serverButton->onClick.Invoke();
  ASSERT_TRUE(WaitFor([&] { return interruptions.running[0].IsCompleted(); }));
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(GameDataQueries(tablet.Data()).GetPlayerLevel(), 0)
      << "the reload, not the running game, loads it";

  // After the reload the tablet plays the phone's save, and the same cloud copy is no conflict any more.
  Services::Clear();
  // The reload action in this test just counts, so the restart is carried out by hand.
  StartService<FirebaseService>();
  Await(ReadCloudGameStateCommand().Execute({}));
  GameDataService& reloaded = StartService<GameDataService>();
  EXPECT_EQ(GameDataQueries(reloaded.Data()).GetPlayerLevel(), 7);
  HandleGameStateConflictCommand::Schedule();
  // The second check ends without a click. The controller from the first round is still there, so
  // IsAwaitingChoice, not its presence, shows that no choice is being asked for.
  ASSERT_TRUE(WaitFor([&] { return interruptions.running[1].IsCompleted(); }));
  EXPECT_FALSE(CloudSaveConflictSceneController::Get()->IsAwaitingChoice());
}

}  // namespace
}  // namespace hollin
