/*
 * Follows a player's identity through FirebaseService: anonymous sign-in at boot, sign-in with a
 * provider, sign-out, and the dialogs around them. Two ids matter: GetUserId follows the current
 * user, while GetDeviceSavedUserId remembers the last one even after sign-out. A provider sign-in
 * keeps the anonymous id when it can link, and switches to the other id when the account already
 * exists. Backend settings such as latency, offline and the provider identity produce the slow,
 * failed and cancelled paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "frame/boot/boot_table.h"
#include "frame/commands/command_queue.h"
#include "platform/async/task_completion_source.h"
#include "save/firebase/social_sign_in_service.h"
#include "save/save_boot.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

using platform::cloud::Provider;

class CloudSignInFlowTest : public testing::FirebaseFixture {
 protected:
  // The boot's "SignIn" step, run as the boot runs it.
  platform::async::Task<> RunBootSignInStep() {
    // Builds the real boot table and picks the step by name, so the test covers the command that
    // the boot registers and not a copy of it. The task is returned unfinished, which lets a
    // caller look at the service while the sign-in is still running.
    BootTable table;
    AddFrameBootEntries(table);
    AddSaveBootEntries(table);
    const auto entries = table.Order(BootTable::List::Boot, {}, false);
    auto step =
        std::find_if(entries.begin(), entries.end(), [](const BootEntry& e) { return e.name == "SignIn"; });
    EXPECT_NE(step, entries.end());
    EXPECT_EQ(step->kind, BootEntryKind::Command);
    queue_.Add(step->make());
    return queue_.Execute();
  }

 private:
  // A member and not a local, because the task from RunBootSignInStep may still be running on the
  // queue after that method has returned.
  CommandQueue queue_;
};

TEST_F(CloudSignInFlowTest, TheBootSignInStepMakesAnAnonymousUserOnlyWhenNobodyIsSignedIn) {
  FirebaseService& service = StartService<FirebaseService>();
  EXPECT_FALSE(service.IsLoggedIn());
  EXPECT_FALSE(service.IsLoggedInAnonymously());
  EXPECT_EQ(service.GetUserId(), std::nullopt);
  EXPECT_EQ(service.GetDeviceSavedUserId(), std::nullopt);

  // Without latency the sign-in might finish before the test can see IsFetching turn true.
  backend->SetLatency(std::chrono::milliseconds(200));
  auto step = RunBootSignInStep();
  EXPECT_TRUE(service.IsFetching()) << "signing in counts as fetching";
  Await(step);
  EXPECT_FALSE(service.IsFetching());
  ASSERT_TRUE(service.IsLoggedInAnonymously());
  const std::string uid = *service.GetUserId();
  EXPECT_EQ(service.GetDeviceSavedUserId(), uid);

  // The second run finds a user and must leave it alone; the user count of 1 shows that no extra
  // account was made on the backend either.
  Await(RunBootSignInStep());
  EXPECT_EQ(service.GetUserId(), uid) << "an existing user is kept";
  EXPECT_EQ(backend->Admin().ListUsers().size(), 1u);
}

TEST_F(CloudSignInFlowTest, AnOfflineSignInIsLoggedAndTheBootGoesOn) {
  FirebaseService& service = StartService<FirebaseService>();
  backend->SetOffline(true);
  // The failure comes back as false and not as an exception, and the fetching flag must drop
  // again, or code waiting on it would never go on.
  EXPECT_FALSE(Await(service.EnsureSignedIn()));
  EXPECT_FALSE(service.IsFetching());
  EXPECT_TRUE(Logged("the anonymous sign-in failed: Unavailable"));
}

TEST_F(CloudSignInFlowTest, AProviderSignInLinksTheAnonymousPlayerAndKeepsItsId) {
  const std::string anonymous = SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  ASSERT_TRUE(Await(service.SignInWithProvider(Provider::Google)));
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_FALSE(service.IsLoggedInAnonymously());
  // The same id means that cloud documents stored under the anonymous uid still belong to the
  // player.
  EXPECT_EQ(service.GetUserId(), anonymous);
}

TEST_F(CloudSignInFlowTest, AnAccountThatExistsAlreadyIsSignedInInsteadOfLinked) {
  // Another device signs in with Apple first, which creates the account. When this device later
  // presents the same provider identity, its anonymous user cannot be linked to it.
  auto& tablet = Device("tablet");
  auto credential = Await(platform::cloud::ProviderSignIn::SignIn(tablet, Provider::Apple));
  const std::string account = Await(tablet.auth().SignInWithCredentialAsync(*credential))->uid();

  SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  ASSERT_TRUE(Await(service.SignInWithProvider(Provider::Apple)));
  // The current id and the one saved on the device both move from the anonymous user to the
  // existing account.
  EXPECT_EQ(service.GetUserId(), account);
  EXPECT_EQ(service.GetDeviceSavedUserId(), account);
  EXPECT_TRUE(service.IsLoggedIn());
}

TEST_F(CloudSignInFlowTest, FacebookGoesThroughTheSocialSignInService) {
  FirebaseService& service = StartService<FirebaseService>();
  // Facebook depends on SocialSignInService. While that is not running, the sign-in reports false
  // and logs why, and the same call succeeds once it has started.
  EXPECT_FALSE(Await(service.SignInWithProvider(Provider::Facebook)));
  EXPECT_TRUE(Logged("the social sign-in service is not running"));

  StartService<SocialSignInService>();
  ASSERT_TRUE(Await(service.SignInWithProvider(Provider::Facebook)));
  EXPECT_TRUE(service.IsLoggedIn());
}

TEST_F(CloudSignInFlowTest, ACancelledProviderSignInChangesNothing) {
  const std::string anonymous = SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  // An empty identity makes the provider's sign-in end without a credential, which stands for the
  // player cancelling.
  backend->SetProviderIdentity(Provider::Google, std::nullopt);
  // Cleared so that the empty-log check below covers the cancelled attempt alone.
  ClearLogs();
  EXPECT_FALSE(Await(service.SignInWithProvider(Provider::Google)));
  EXPECT_TRUE(service.IsLoggedInAnonymously());
  EXPECT_EQ(service.GetUserId(), anonymous);
  EXPECT_TRUE(loggedErrors().empty()) << "cancelling is the player's choice, not an error";
}

TEST_F(CloudSignInFlowTest, SignOutForgetsTheUserButTheDeviceKeepsItsId) {
  SignInAnonymously(*backend);
  FirebaseService& service = StartService<FirebaseService>();
  ASSERT_TRUE(Await(service.SignInWithProvider(Provider::Google)));
  const std::string uid = *service.GetUserId();
  service.SignOut();
  EXPECT_FALSE(service.IsLoggedIn());
  EXPECT_FALSE(service.IsLoggedInAnonymously());
  EXPECT_EQ(service.GetUserId(), std::nullopt);
  EXPECT_EQ(service.GetDeviceSavedUserId(), uid);
}

// Plays the part of the UI: each dialog's task stays open until the test completes its source, so
// the test decides when a dialog closes.
struct DialogRecorder final : ICloudSignInDialogHook {
  platform::async::TaskCompletionSource<> signIn;
  platform::async::TaskCompletionSource<> signOut;
  platform::async::Task<> ShowSignInDialog() override { return signIn.task(); }
  platform::async::Task<> ShowSignOutConfigDialog() override { return signOut.task(); }
};

TEST_F(CloudSignInFlowTest, TheDialogsCloseAtOnceWithoutUiAndOtherwiseWhenTheUiClosesThem) {
  FirebaseService& service = StartService<FirebaseService>();
  // No hook is set yet, so the tasks are already complete and a caller awaiting a dialog is not
  // left hanging.
  EXPECT_TRUE(service.ShowSignInDialog().IsCompleted());
  EXPECT_TRUE(service.ShowSignOutConfigDialog().IsCompleted());

  DialogRecorder dialogs;
  Hook<ICloudSignInDialogHook>::Set(&dialogs);
  auto signIn = service.ShowSignInDialog();
  auto signOut = service.ShowSignOutConfigDialog();
  // Running frames must not close a dialog by itself.
  Step(5);
  EXPECT_FALSE(signIn.IsCompleted());
  dialogs.signIn.TrySetResult();
  // Completes without another frame, and the other dialog stays open, since the two have separate
  // sources.
  EXPECT_TRUE(signIn.IsCompleted());
  EXPECT_FALSE(signOut.IsCompleted());
  dialogs.signOut.TrySetResult();
  EXPECT_TRUE(signOut.IsCompleted());
}

}  // namespace
}  // namespace hollin
