/*
 * Checks the cloud copy of a save from both ends: a FirebaseService writes it, and the test reads
 * it back through a service or straight from the backend's admin view. Writes are awaited, while
 * reads are triggered, polled through IsFetching, and then either collected once or delivered as a
 * CloudGameStateReadSignal. The tests share the fixture's backend, so users, latency and the
 * offline switch set there steer what the service sees. Someone must be signed in before a write
 * can succeed, and the active slot preference picks the document that writes and reads use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/time/time_provider_factory.h"
#include "frame/time/time_provider_static.h"
#include "platform/cloud/database.h"
#include "platform/engine/json.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"
#include "save/firebase/cloud_save_document.h"
#include "save/game_data/path_constants.h"
#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

using platform::cloud::LocalBackend;
using platform::cloud::Provider;

class CloudSaveCopyTest : public testing::FirebaseFixture {
 protected:
  // Gets a credential from the provider first, then signs the device in with it. Returning the uid
  // lets a test prove that two devices ended up as the same player. Both results are dereferenced
  // unchecked, so call it only while sign-in can succeed.
  std::string SignInWithGoogle(LocalBackend& device) {
    auto credential = Await(platform::cloud::ProviderSignIn::SignIn(device, Provider::Google));
    return Await(device.auth().SignInWithCredentialAsync(*credential))->uid();
  }

  // The fixed time argument makes two calls with the same level give the same JSON, so tests can
  // rebuild the expected text instead of keeping the saved object.
  static GameData SaveAtLevel(int level) {
    GameData data = GameData::NewDocument(1'700'000'000);
    data.Record("playerLevelData")["level"] = level;
    return data;
  }

  // Fetch-only read on `service`, run to its end.
  std::optional<std::string> FetchCloudSave(FirebaseService& service) {
    // No user id is passed, so the signed-in user's own copy is read. The true flag selects
    // fetch-only: the copy is kept for collecting and no signal is fired.
    service.TriggerReadGameState(std::nullopt, true);
    EXPECT_TRUE(RunUntil([&] { return !service.IsFetching(); }));
    return service.CollectLatestFirebaseFetchState();
  }
};

TEST_F(CloudSaveCopyTest, ACopyWrittenOnOneDeviceIsFetchedOnAnotherDeviceOfThePlayer) {
  LocalBackend& phone = Device("phone");
  const std::string uid = SignInWithGoogle(*backend);
  ASSERT_EQ(SignInWithGoogle(phone), uid);
  FirebaseService& service = StartService<FirebaseService>();
  // Built directly on the phone's backend, next to the service that StartService made, so the two
  // act as separate devices.
  FirebaseService onPhone(phone);

  const GameData save = SaveAtLevel(7);
  ASSERT_TRUE(Await(service.WriteCloudSave(save)));

  EXPECT_EQ(FetchCloudSave(onPhone), save.ToJson());
  // The second collect must be empty, because FetchCloudSave has already taken the copy.
  EXPECT_EQ(onPhone.CollectLatestFirebaseFetchState(), std::nullopt) << "collecting forgets the copy";
  const platform::json::Value stored = backend->Admin().GetDocument("users", uid).data();
  // The stored length counts the bytes of the JSON text, not the fields of the save.
  EXPECT_EQ(stored[CloudSaveDocument::LENGTH_FIELD], save.ToJson().size());
  EXPECT_EQ(stored[CloudSaveDocument::PROVIDER_FIELD], "Google");
  EXPECT_TRUE(stored[CloudSaveDocument::SERVER_TIME_FIELD].is_number_integer())
      << "the server fills in its time";
}

TEST_F(CloudSaveCopyTest, EachSaveSlotHasItsOwnDocument) {
  const std::string uid = SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  for (int slot : {0, 1, 2}) {
    // The preference changes after the service has started, so the service has to look up the slot
    // at the time of the write.
    platform::PlayerPrefs::SetInt(PathConstants::ACTIVE_SAVE_SLOT_PREF, slot);
    ASSERT_TRUE(Await(service.WriteCloudSave(SaveAtLevel(slot + 10))));
  }
  // Slot 0 uses the bare uid as its document id and the others add a suffix: slot 1 was written
  // with level 1 + 10 = 11 and is expected under uid + "_slot1". Distinct levels show that no slot
  // overwrote another.
  for (const auto& [id, level] :
       std::vector<std::pair<std::string, int>>{{uid, 10}, {uid + "_slot1", 11}, {uid + "_slot2", 12}}) {
    const auto stored = backend->Admin().GetDocument("users", id);
    ASSERT_TRUE(stored.exists()) << id;
    const auto json = CloudSaveDocument::SaveJson(stored.data());
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(GameData::FromValue(platform::json::Value::parse(*json)).Record("playerLevelData")["level"],
              level);
  }
  // The loop left slot 2 active, so without this line the read would give level 12.
  platform::PlayerPrefs::SetInt(PathConstants::ACTIVE_SAVE_SLOT_PREF, 1);
  EXPECT_EQ(FetchCloudSave(service), SaveAtLevel(11).ToJson()) << "a read takes the active slot's copy";
}

TEST_F(CloudSaveCopyTest, AFullReadFiresTheSignalAndKeepsNothingToCollect) {
  const std::string uid = SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  ASSERT_TRUE(Await(service.WriteCloudSave(SaveAtLevel(3))));
  std::vector<CloudGameStateReadSignal> fired;
  auto handler = SignalBus::Handler<CloudGameStateReadSignal>::FromLambda(
      [&](const CloudGameStateReadSignal& signal) { fired.push_back(signal); });
  Bus().Subscribe(handler, InvokeTime::Immediate);

  service.TriggerReadGameState(std::nullopt, false);
  // The read must still be running here; otherwise the wait below would prove nothing about its
  // end.
  EXPECT_TRUE(service.IsFetching());
  ASSERT_TRUE(RunUntil([&] { return !service.IsFetching(); }));
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].userId, uid);
  EXPECT_EQ(fired[0].json, SaveAtLevel(3).ToJson());
  // With fetch-only off, the copy went out in the signal, so none is left for a later collect.
  EXPECT_EQ(service.CollectLatestFirebaseFetchState(), std::nullopt);
  // The handler's lambda refers to the local vector, so it comes off the bus before that vector
  // goes out of scope.
  Bus().Unsubscribe(handler, InvokeTime::Immediate);
}

TEST_F(CloudSaveCopyTest, ReadsThatCannotRunDoNothing) {
  // One refused read: arrange brings about the obstacle after a successful write, userId is passed
  // to the read, and a null error means that no particular log text is expected.
  struct Case {
    const char* name;
    std::function<void(FirebaseService&, LocalBackend&)> arrange;
    std::optional<std::string> userId;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"offline", [](FirebaseService&, LocalBackend& device) { device.SetOffline(true); }, std::nullopt,
       nullptr},
      {"signed out", [](FirebaseService& service, LocalBackend&) { service.SignOut(); }, std::nullopt,
       nullptr},
      {"another user's copy outside development builds", [](FirebaseService&, LocalBackend&) {},
       std::string("someone-else"), "read only in development builds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each starts with fresh services and an empty log. The
    // network is switched back on because the offline case leaves it off, and the sign-in and
    // write below need it.
    Services::Clear();
    ClearLogs();
    backend->SetOffline(false);
    StartService<SignalBusService>();
    SignInAnonymously(*backend);
    FirebaseService& service = StartService<FirebaseService>();
    // A copy has to exist first, so that an empty result later comes from the refused read and not
    // from a missing document.
    ASSERT_TRUE(Await(service.WriteCloudSave(SaveAtLevel(1))));
    c.arrange(service, *backend);
    service.TriggerReadGameState(c.userId, true);
    // The refusal is visible at once, without running a frame. The steps that follow give a
    // wrongly started read time to deliver something.
    EXPECT_FALSE(service.IsFetching());
    Step(3);
    EXPECT_EQ(service.CollectLatestFirebaseFetchState(), std::nullopt);
    // With a null error both sides are false and Logged is not called. With a text, the check
    // holds only if that text was logged.
    EXPECT_EQ(c.error != nullptr && Logged(c.error), c.error != nullptr);
  }
}

TEST_F(CloudSaveCopyTest, ASecondReadWhileOneRunsIsIgnored) {
  SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  ASSERT_TRUE(Await(service.WriteCloudSave(SaveAtLevel(5))));
  // Half a second of latency keeps the first read running while the second is triggered.
  backend->SetLatency(std::chrono::milliseconds(500));
  int signals = 0;
  auto handler = SignalBus::Handler<CloudGameStateReadSignal>::FromLambda(
      [&](const CloudGameStateReadSignal&) { ++signals; });
  Bus().Subscribe(handler, InvokeTime::Immediate);
  service.TriggerReadGameState(std::nullopt, true);
  // This one asks for a full read, so if it ran or replaced the first, the signal count would rise
  // above 0.
  service.TriggerReadGameState(std::nullopt, false);
  ASSERT_TRUE(RunUntil([&] { return !service.IsFetching(); }));
  // Extra frames after the first read ends would reveal a second read that had been queued instead
  // of dropped.
  Step(60);
  EXPECT_EQ(signals, 0);
  EXPECT_EQ(service.CollectLatestFirebaseFetchState(), SaveAtLevel(5).ToJson());
  Bus().Unsubscribe(handler, InvokeTime::Immediate);
}

TEST_F(CloudSaveCopyTest, AWriteThatFailsOrTakesLongerThanTenSecondsReportsFalse) {
  FirebaseService& service = StartService<FirebaseService>();
  // Having no user is an expected state: the write reports false and logs no error, unlike the
  // offline failure below.
  EXPECT_FALSE(Await(service.WriteCloudSave(SaveAtLevel(1)))) << "nobody signed in";
  EXPECT_TRUE(loggedErrors().empty());

  const std::string uid = SignInAnonymously(*backend);
  backend->SetOffline(true);
  EXPECT_FALSE(Await(service.WriteCloudSave(SaveAtLevel(1))));
  EXPECT_TRUE(Logged("the cloud save failed: Unavailable"));

  backend->SetOffline(false);
  // 10,500 ms lies just beyond the 10,000 ms limit and 9,500 ms just inside it, so the two writes
  // pin the limit from both sides.
  backend->SetLatency(std::chrono::milliseconds(10'500));
  const double started = platform::Time::realtimeSinceStartup;
  EXPECT_FALSE(Await(service.WriteCloudSave(SaveAtLevel(1))));
  // The caller gets its answer when the limit passes, at about 10.0 s, and does not wait for the
  // backend's reply at 10.5 s.
  EXPECT_NEAR(platform::Time::realtimeSinceStartup - started, 10.0, 0.1);
  EXPECT_TRUE(Logged("the cloud save did not complete within 10000 ms"));

  // This also shows that a write which timed out does not block the next one.
  backend->SetLatency(std::chrono::milliseconds(9'500));
  EXPECT_TRUE(Await(service.WriteCloudSave(SaveAtLevel(1))));
  for (const auto& entry : logs()) {
    EXPECT_EQ(entry.message.find(uid), std::string::npos) << "user ids stay out of the log";
    EXPECT_EQ(entry.message.find("playerLevelData"), std::string::npos) << "so do save contents";
  }
}

TEST_F(CloudSaveCopyTest, StartHandsTheBackendToTheSaveAndTimeServicesAndDisposeTakesItBack) {
  const std::string uid = SignInAnonymously(*backend);
  // Starting this service sets the time and remote config sources, so it must come before
  // ServerTimeService, which needs a source to get reliable time.
  StartService<FirebaseService>();
  EXPECT_NE(ServerTimeService::Source(), nullptr);
  EXPECT_NE(RemoteConfigService::Source(), nullptr);
  StartService<ServerTimeService>();
  TimeProviderStatic::Set(TimeProviderFactory::Create());
  ASSERT_TRUE(TimeProviderStatic::Get().IsTimeReliable());
  // The folder is set before the service starts, so that the save files land in the test's own
  // directory.
  GameDataService::SetStorageFolder(dataDir());
  GameDataService& save = StartService<GameDataService>();
  save.Data().Record("playerLevelData")["level"] = 4;

  ASSERT_TRUE(save.Serialize(false));
  // The result of Serialize is not taken as proof of a cloud copy: frames run until the document
  // appears in the backend.
  ASSERT_TRUE(RunUntil([&] { return backend->Admin().GetDocument("users", uid).exists(); }));
  const auto json = CloudSaveDocument::SaveJson(backend->Admin().GetDocument("users", uid).data());
  EXPECT_EQ(json, save.DebugGetDataJson());

  // Clearing the services must reset both static sources, or they would outlast the service that
  // set them.
  Services::Clear();
  EXPECT_EQ(ServerTimeService::Source(), nullptr);
  EXPECT_EQ(RemoteConfigService::Source(), nullptr);
}

}  // namespace
}  // namespace hollin
