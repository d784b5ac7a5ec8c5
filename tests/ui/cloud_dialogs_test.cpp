// The cloud sign-in dialog and the sign-out confirmation, over a real local backend: what their buttons
// do to the signed-in user, and when FirebaseService's dialog calls complete.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/button.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/local_backend.h"
#include "save/firebase/firebase_service.h"
#include "tests/ui/ui_service_fixture.h"
#include "ui/cloud_dialogs/cloud_sign_in_scene_controller.h"
#include "ui/cloud_dialogs/cloud_sign_out_scene_controller.h"

namespace hollin::testing {
namespace {

using platform::cloud::Provider;

// Each test starts with an anonymous player already signed in on a backend of its own; the uid
// from that sign-in is kept, so that a test can tell a linked account from a new one.
class CloudDialogsTest : public UiTestSceneFixture {
 protected:
  void SetUp() override {
    UiTestSceneFixture::SetUp();
    platform::cloud::LocalBackend::Options options;
    options.databaseFile = dataDir() / "server" / "cloud.sqlite";
    options.clientFolder = dataDir() / "device";
    options.seedFile = dataDir() / "no-seed.json";
    backend_ = std::make_unique<platform::cloud::LocalBackend>(options);
    // Installed before the service starts, so that the sign-in below goes to this backend.
    platform::cloud::Backend::SetDefault(backend_.get());
    WriteState(UIState::None);
    WriteState(UIState::Default);
    StartService<SignalBusService>();
    firebase_ = &StartService<FirebaseService>();
    EXPECT_TRUE(Await(firebase_->EnsureSignedIn()));
    anonymous_ = *firebase_->GetUserId();
    StartUi();
  }
  void TearDown() override {
    // The services go first, while their backend still exists. The default is then cleared before
    // the object is freed, so that it never points at a destroyed backend.
    UiTestSceneFixture::TearDown();
    platform::cloud::Backend::SetDefault(nullptr);
    backend_.reset();
  }

  template <class T>
  T Await(const platform::async::Task<T>& task) {
    // Frames are run until the task is done, with a limit of 1200 so that a task that never
    // finishes fails the test and does not hang it.
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 1200)) << "the task did not complete";
    return task.GetResult();
  }

  template <class TController>
  TController& OpenedBy(const platform::async::Task<>& dialog) {
    // The controller may not exist until its scene is up, hence the null check before IsOpen. The
    // dialog's task must still be pending then, since it stands for the closing and not the
    // opening.
    EXPECT_TRUE(RunUntil([] { return TController::Get() != nullptr && TController::Get()->IsOpen(); }));
    EXPECT_FALSE(dialog.IsCompleted());
    return *TController::Get();
  }

  // The user as the backend's operator sees it.
  platform::cloud::ServerStore::UserRow User() {
    // Linking keeps the uid, so the same row is found before and after the provider changes. If it
    // is missing, the failure is recorded and an empty row returned.
    for (const auto& user : backend_->Admin().ListUsers()) {
      if (user.uid == anonymous_) return user;
    }
    ADD_FAILURE() << "the player's user is gone";
    return {};
  }

  std::unique_ptr<platform::cloud::LocalBackend> backend_;
  FirebaseService* firebase_ = nullptr;
  std::string anonymous_;
};

TEST_F(CloudDialogsTest, GoogleLinksTheAnonymousPlayerAndClosesTheDialog) {
  auto dialog = firebase_->ShowSignInDialog();
  auto& controller = OpenedBy<CloudSignInSceneController>(dialog);
  controller.View()->googleButton->onClick.Invoke();
  // The click only starts the sign-in; frames have to pass before the link is made and the dialog
  // closes.
  ASSERT_TRUE(RunUntil([&] { return dialog.IsCompleted(); }, 1200));
  EXPECT_FALSE(controller.IsOpen());
  EXPECT_TRUE(firebase_->IsLoggedIn());
  EXPECT_EQ(firebase_->GetUserId(), anonymous_) << "linked, not a new user";
  EXPECT_EQ(User().provider, Provider::Google);
  EXPECT_FALSE(User().anonymous);
}

TEST_F(CloudDialogsTest, ACancelledSignInLeavesTheDialogOpenUntilItsCloseButton) {
  // With no identity for the provider the attempt ends as cancelled, which SignIn reports as
  // false.
  backend_->SetProviderIdentity(Provider::Google, std::nullopt);
  auto dialog = firebase_->ShowSignInDialog();
  auto& controller = OpenedBy<CloudSignInSceneController>(dialog);
  // Called directly and not through the button, because the test needs the task to see its result.
  auto attempt = controller.SignIn(Provider::Google);
  EXPECT_FALSE(Await(attempt));
  EXPECT_TRUE(controller.IsOpen());
  EXPECT_FALSE(dialog.IsCompleted());
  EXPECT_TRUE(firebase_->IsLoggedInAnonymously());
  EXPECT_EQ(firebase_->GetUserId(), anonymous_);

  controller.View()->closeButton->onClick.Invoke();
  // Closing completes the task within the click itself, so no frame is stepped before this check.
  EXPECT_TRUE(dialog.IsCompleted());
  EXPECT_FALSE(controller.IsOpen());

  // The next opening waits for its own close.
  auto again = firebase_->ShowSignInDialog();
  OpenedBy<CloudSignInSceneController>(again);
  EXPECT_FALSE(again.IsCompleted());
}

TEST_F(CloudDialogsTest, SignOutAsksFirstAndOnlyConfirmSignsOut) {
  // Linked to a provider first, so that IsLoggedIn can show the difference between cancelling and
  // confirming.
  ASSERT_TRUE(Await(firebase_->SignInWithProvider(Provider::Google)));

  auto cancelled = firebase_->ShowSignOutConfigDialog();
  auto& controller = OpenedBy<CloudSignOutSceneController>(cancelled);
  controller.View()->cancelButton->onClick.Invoke();
  EXPECT_TRUE(cancelled.IsCompleted());
  EXPECT_TRUE(firebase_->IsLoggedIn()) << "cancel changes nothing";

  auto confirmed = firebase_->ShowSignOutConfigDialog();
  // The returned reference is not needed: the controller from the first opening serves the second
  // one too.
  OpenedBy<CloudSignOutSceneController>(confirmed);
  controller.View()->confirmButton->onClick.Invoke();
  EXPECT_TRUE(confirmed.IsCompleted());
  EXPECT_FALSE(controller.IsOpen());
  EXPECT_FALSE(firebase_->IsLoggedIn());
  // Signing out leaves no user at all; no new anonymous one takes its place at this point.
  EXPECT_EQ(firebase_->GetUserId(), std::nullopt);
}

}  // namespace
}  // namespace hollin::testing
