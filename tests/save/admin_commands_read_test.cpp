/*
 * Checks when a user's admin commands are read from the cloud and handed to the inbox. Tests write
 * command documents through the backend's admin side, start FirebaseService, and look at what a
 * recorder installed behind two hooks has received. A read is set off by a sign-in or a resume,
 * and it waits when no inbox is installed yet. Only a resume after the game-loaded signal also
 * consumes gameplay messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/signals/game_loaded_signal.h"
#include "platform/engine/json.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

// Keeps a copy of each handover, so a test can check both how many reads delivered something and
// what a particular one held.
struct InboxRecorder final : IAdminCommandsInboxHook, IInboxHook {
  std::vector<FirebaseAdminCommands> received;
  int consumed = 0;
  void ProcessAdminCommands(const FirebaseAdminCommands& commands) override { received.push_back(commands); }
  void ConsumeGameplayStateMessages() override { ++consumed; }
};

class AdminCommandsReadTest : public testing::FirebaseFixture {
 protected:
  // One recorder serves both hooks. Tests call this themselves because the moment the inbox
  // appears is part of what they check.
  void InstallInbox() {
    Hook<IAdminCommandsInboxHook>::Set(&inbox);
    Hook<IInboxHook>::Set(&inbox);
  }

  std::string WriteCommand(const std::string& uid, const std::string& message,
                           const std::string& saveDataOverride = "") {
    // The backend returns the new command's uuid, which a test can compare with the one delivered.
    return backend->Admin().WriteAdminCommand(uid, {message, "gems:5", "", saveDataOverride});
  }

  InboxRecorder inbox;
};

TEST_F(AdminCommandsReadTest, AtStartTheCommandsWaitForTheInboxAndArriveWhole) {
  const std::string uid = SignInAnonymously(*backend);
  const std::string uuid = WriteCommand(uid, "welcome back", R"({"version":10})");
  StartService<FirebaseService>();
  Step(150);
  EXPECT_TRUE(inbox.received.empty());

  InstallInbox();
  Step(30);
  EXPECT_TRUE(inbox.received.empty()) << "the read looks again only every 1000 ms";
  // With the 30 frames before it, this makes 70 frames since the inbox was installed, about 1.17 s
  // at 60 frames a second, so one look of the 1000 ms cycle must have fallen in between.
  Step(40);
  ASSERT_EQ(inbox.received.size(), 1u);
  const FirebaseAdminCommands& commands = inbox.received[0];
  ASSERT_EQ(commands.commands.size(), 1u);
  EXPECT_EQ(commands.commands[0].uuid, uuid);
  EXPECT_EQ(commands.commands[0].message, "welcome back");
  EXPECT_EQ(commands.commands[0].rewards, "gems:5");
  EXPECT_EQ(commands.commands[0].saveDataOverride, R"({"version":10})");
  EXPECT_GT(commands.commands[0].createdAt, 0);
  EXPECT_TRUE(commands.consumed.empty());
  EXPECT_EQ(inbox.consumed, 0) << "only a resume read consumes gameplay messages";
}

TEST_F(AdminCommandsReadTest, EverySignInReadsTheSignedInUsersOwnDocument) {
  auto& other = Device("other");
  const std::string stranger = SignInAnonymously(other);
  // The stranger's document exists before the service starts, so a read that did not go by the
  // signed-in user's id could pick it up.
  WriteCommand(stranger, "not yours");
  InstallInbox();
  FirebaseService& service = StartService<FirebaseService>();
  ASSERT_TRUE(Await(service.EnsureSignedIn()));
  const std::string uid = *service.GetUserId();
  Step(5);
  EXPECT_TRUE(inbox.received.empty()) << "a user without a document gets nothing";

  // The command is written after the first read has found nothing, so it takes the next sign-in to
  // deliver it. It arrives under the anonymous id, which shows that the provider sign-in kept that
  // id.
  WriteCommand(uid, "yours");
  ASSERT_TRUE(Await(service.SignInWithProvider(platform::cloud::Provider::Google)));
  Step(5);
  ASSERT_EQ(inbox.received.size(), 1u);
  ASSERT_EQ(inbox.received[0].commands.size(), 1u);
  EXPECT_EQ(inbox.received[0].commands[0].message, "yours");
}

TEST_F(AdminCommandsReadTest, AResumeReadsAgainAndConsumesGameplayMessagesOnceTheGameHasLoaded) {
  const std::string uid = SignInAnonymously(*backend);
  WriteCommand(uid, "first");
  InstallInbox();
  FirebaseService& service = StartService<FirebaseService>();
  Step(5);
  ASSERT_EQ(inbox.received.size(), 1u);

  // The count goes from one to two over this pair, so the resume reads and the pause does not.
  service.OnApplicationPause(true);
  service.OnApplicationPause(false);
  Step(5);
  EXPECT_EQ(inbox.received.size(), 2u);
  EXPECT_EQ(inbox.consumed, 0) << "the game UI is not there yet";

  Bus().Fire(GameLoadedSignal{});
  WriteCommand(uid, "second");
  service.OnApplicationPause(false);
  Step(5);
  ASSERT_EQ(inbox.received.size(), 3u);
  // A read hands over the whole list in the document, so "first" comes again beside "second"; it
  // does not deliver just what is new.
  EXPECT_EQ(inbox.received[2].commands.size(), 2u);
  EXPECT_EQ(inbox.consumed, 1);
}

TEST_F(AdminCommandsReadTest, AReadThatCannotRunOrFailsHandsNothingOver) {
  const std::string uid = SignInAnonymously(*backend);
  WriteCommand(uid, "first");
  InstallInbox();
  backend->SetOffline(true);
  FirebaseService& service = StartService<FirebaseService>();
  Step(5);
  EXPECT_TRUE(inbox.received.empty()) << "no reach, no read";

  backend->SetOffline(false);
  platform::json::Value broken = platform::json::Value::object();
  // The field is there but has the wrong type, so the read gets its document and fails in the
  // conversion. The log line checked below tells this apart from a read that never ran.
  broken["commands"] = "not a list";
  backend->Admin().PutDocument("adminCommands", uid, broken);
  service.OnApplicationPause(false);
  Step(5);
  EXPECT_TRUE(inbox.received.empty());
  EXPECT_TRUE(Logged("the admin commands do not convert"));
}

}  // namespace
}  // namespace hollin
