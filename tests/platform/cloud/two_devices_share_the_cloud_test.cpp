#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cloud/client_store.h"
#include "platform/cloud/database.h"
#include "platform/engine/json.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

using json::Value;

class TwoDevicesTest : public testing::CloudFixture {};

// The same player on two devices, sharing the database file or reaching it through a hollin-server.
class TwoDevicesAnyBackendTest : public TwoDevicesTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    TwoDevicesTest::SetUp();
    if (GetParam() == "Server") ServeOverNetwork();
  }
};

INSTANTIATE_TEST_SUITE_P(Backends, TwoDevicesAnyBackendTest, ::testing::Values("SharedFile", "Server"),
                         [](const auto& info) { return info.param; });

int64_t MachineUnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST_P(TwoDevicesAnyBackendTest, TheSecondDeviceOfAPlayerReadsTheCloudSaveTheFirstWrote) {
  auto& phone = Device("phone");
  User* player = SignInAnonymously(phone);
  auto credential = Await(ProviderSignIn::SignIn(phone, Provider::Google));
  ASSERT_TRUE(credential);
  Await(phone.auth().LinkWithCredentialAsync(*credential));
  const std::string uid = player->uid();

  const int64_t writtenAt = phone.ServerUnixMilliseconds() + 1000 / 60;  // the call lands on the next frame
  Value save = {{"save", R"({"version":10})"}, {"length", 14}, {"serverTime", ServerTimestamp()}};
  Await(phone.database().Collection("users").Document(uid).SetAsync(save));

  auto& tablet = Device("tablet");
  User* same = SignInWith(tablet, Provider::Google);
  ASSERT_EQ(same->uid(), uid);
  EXPECT_FALSE(same->isAnonymous());
  const auto snapshot = Await(tablet.database().Collection("users").Document(uid).GetAsync());
  ASSERT_TRUE(snapshot.exists());
  EXPECT_EQ(snapshot.data()["save"], R"({"version":10})");
  EXPECT_EQ(snapshot.data()["length"], 14);
  if (OverNetwork()) {
    // The server's own clock, not the test's.
    EXPECT_NEAR(snapshot.data()["serverTime"].get<double>(), static_cast<double>(MachineUnixMs()), 60'000.0);
  } else {
    EXPECT_NEAR(snapshot.data()["serverTime"].get<double>(), static_cast<double>(writtenAt), 20.0);
  }
}

TEST_F(TwoDevicesTest, ListenersHearTheirOwnWritesNextFrameAndAnotherInstancesWithinASecond) {
  auto& writer = Device("writer");
  auto& reader = Device("reader");
  SignInAnonymously(writer);
  SignInAnonymously(reader);

  std::vector<std::vector<std::string>> heardByReader;
  std::vector<std::vector<std::string>> heardByWriter;
  auto collect = [](std::vector<std::vector<std::string>>& into) {
    return [&into](const QuerySnapshot& snapshot) {
      std::vector<std::string> ids;
      for (const auto& document : snapshot.documents) ids.push_back(document.id());
      into.push_back(ids);
    };
  };
  auto readerListens = reader.database().Collection("debug_snapshots").Listen(collect(heardByReader));
  auto writerListens = writer.database().Collection("debug_snapshots").Listen(collect(heardByWriter));
  Step();
  // The first update brings the current documents: none yet.
  ASSERT_EQ(heardByReader.size(), 1u);
  EXPECT_TRUE(heardByReader[0].empty());

  auto write = writer.database().Collection("debug_snapshots").Document("s1").SetAsync(Value{{"n", 1}});
  Await(write);
  Step();
  ASSERT_EQ(heardByWriter.size(), 2u);
  EXPECT_EQ(heardByWriter[1], std::vector<std::string>{"s1"});
  EXPECT_EQ(heardByReader.size(), 1u);

  Step(60);  // one second: the reader polls the file
  ASSERT_EQ(heardByReader.size(), 2u);
  EXPECT_EQ(heardByReader[1], std::vector<std::string>{"s1"});

  Await(writer.database().Collection("debug_snapshots").Document("s1").DeleteAsync());
  readerListens.Remove();
  Step(120);
  EXPECT_EQ(heardByReader.size(), 2u) << "a removed listener hears nothing more";
  ASSERT_EQ(heardByWriter.size(), 3u);
  EXPECT_TRUE(heardByWriter[2].empty());
}

TEST_P(TwoDevicesAnyBackendTest,
       ASignInLastsAcrossRunsOnlyOnItsDeviceAndEndsWhenTheAccountIsDeletedElsewhere) {
  auto* phone = &Device("phone");
  const std::string uid = SignInWith(*phone, Provider::Apple)->uid();
  Close(*phone);

  const auto credentials = ClientFolder("phone") / ClientStore::CREDENTIALS_FILE;
  EXPECT_EQ(std::filesystem::status(credentials).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Copied to another device, the file is of no use: its token opens only with the phone's key.
  std::filesystem::create_directories(ClientFolder("thief"));
  std::filesystem::copy_file(credentials, ClientFolder("thief") / ClientStore::CREDENTIALS_FILE);
  EXPECT_EQ(Device("thief").auth().CurrentUser(), nullptr);

  phone = &Device("phone");
  ASSERT_NE(phone->auth().CurrentUser(), nullptr);
  EXPECT_EQ(phone->auth().CurrentUser()->uid(), uid);
  EXPECT_EQ(phone->auth().CurrentUser()->provider(), Provider::Apple);

  auto& tablet = Device("tablet");
  User* same = SignInWith(tablet, Provider::Apple);
  Await(same->DeleteAsync());
  EXPECT_EQ(tablet.auth().CurrentUser(), nullptr);

  // The phone still believes in its sign-in until the backend is asked.
  auto refused = phone->database().Collection("users").Document(uid).GetAsync();
  EXPECT_EQ(FailureOf(refused), ErrorCode::Unauthenticated);
  Close(*phone);
  auto& restarted = Device("phone");
  // Over the network the device learns at its first answer that the sign-in ended.
  WaitFor([&] { return restarted.auth().CurrentUser() == nullptr; });
  EXPECT_EQ(restarted.auth().CurrentUser(), nullptr);
}

TEST_F(TwoDevicesTest, OverTheNetworkAListenerHearsAnotherDevicesWriteAndAnErrorStopsIt) {
  ServeOverNetwork();
  auto& writer = Device("writer");
  auto& reader = Device("reader");
  SignInAnonymously(writer);
  const std::string readerUid = SignInAnonymously(reader)->uid();

  std::vector<std::vector<std::string>> heard;
  auto listening = reader.database().Collection("debug_snapshots").Listen([&](const QuerySnapshot& snapshot) {
    std::vector<std::string> ids;
    for (const auto& document : snapshot.documents) ids.push_back(document.id());
    heard.push_back(ids);
  });
  ASSERT_TRUE(WaitFor([&] { return heard.size() == 1; }));
  EXPECT_TRUE(heard[0].empty());

  Await(writer.database().Collection("debug_snapshots").Document("s1").SetAsync(Value{{"n", 1}}));
  ASSERT_TRUE(WaitFor([&] { return heard.size() == 2; })) << "the server told the reader";
  EXPECT_EQ(heard[1], std::vector<std::string>{"s1"});

  // The rules hold on the server: listening to everyone's saves stops with its reason.
  std::optional<ErrorCode> stopped;
  auto refused = reader.database().Collection("users").Listen(
      [](const QuerySnapshot&) {}, [&](const CloudException& error) { stopped = error.code(); });
  ASSERT_TRUE(WaitFor([&] { return stopped.has_value(); }));
  EXPECT_EQ(*stopped, ErrorCode::PermissionDenied);

  // A device whose server went away fails its calls as unreachable, and its cache still reads.
  Await(reader.database().Collection("users").Document(readerUid).SetAsync(Value{{"save", "{}"}}));
  server()->Kill();
  auto read = reader.database().Collection("users").Document(readerUid).GetAsync(Source::Server);
  EXPECT_EQ(FailureOf(read), ErrorCode::Unavailable);
  const auto cached = Await(reader.database().Collection("users").Document(readerUid).GetAsync());
  EXPECT_TRUE(cached.exists()) << "a Default read falls back to the cache";
}

}  // namespace
}  // namespace platform::cloud
