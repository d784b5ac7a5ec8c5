#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/cloud/client_store.h"
#include "platform/engine/device.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

class SignInTest : public testing::CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    device = &Device("phone");
    device->auth().StateChanged += Event<>::Handler::FromLambda([this] { ++stateChanges; });
  }

  bool HasCredentialsFile() const {
    return std::filesystem::exists(ClientFolder("phone") / ClientStore::CREDENTIALS_FILE);
  }

  LocalBackend* device = nullptr;
  int stateChanges = 0;
};

TEST_F(SignInTest, AnonymousSignInMakesOneUserAndKeepsIt) {
  EXPECT_EQ(device->auth().CurrentUser(), nullptr);
  User* user = SignInAnonymously(*device);
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->isAnonymous());
  EXPECT_EQ(user->provider(), Provider::Anonymous);
  EXPECT_EQ(user->uid().size(), 28u);
  EXPECT_EQ(device->auth().CurrentUser(), user);
  EXPECT_EQ(stateChanges, 1);
  EXPECT_TRUE(HasCredentialsFile());

  EXPECT_EQ(SignInAnonymously(*device), user) << "signing in again keeps the anonymous user";
  EXPECT_EQ(stateChanges, 1);
  EXPECT_EQ(device->Admin().ListUsers().size(), 1u);
}

TEST_F(SignInTest, AProviderSignInFindsTheSameAccountAgainAfterASignOut) {
  User* user = SignInWith(*device, Provider::Google);
  ASSERT_NE(user, nullptr);
  EXPECT_FALSE(user->isAnonymous());
  EXPECT_EQ(user->provider(), Provider::Google);
  const std::string uid = user->uid();

  device->auth().SignOut();
  EXPECT_EQ(device->auth().CurrentUser(), nullptr);
  EXPECT_FALSE(HasCredentialsFile());
  EXPECT_EQ(stateChanges, 2);
  EXPECT_EQ(user->uid(), uid) << "a user handed out stays a valid object";

  EXPECT_EQ(SignInWith(*device, Provider::Google)->uid(), uid);
  device->SetProviderIdentity(Provider::Google, "google:someone-else");
  EXPECT_NE(SignInWith(*device, Provider::Google)->uid(), uid);
  EXPECT_EQ(stateChanges, 4);
}

TEST_F(SignInTest, LinkingKeepsTheAnonymousUidAndAnIdentityBelongsToOneAccount) {
  const std::string uid = SignInAnonymously(*device)->uid();
  auto apple = Await(ProviderSignIn::SignIn(*device, Provider::Apple));
  ASSERT_TRUE(apple);
  User* linked = Await(device->auth().LinkWithCredentialAsync(*apple));
  EXPECT_EQ(linked->uid(), uid);
  EXPECT_FALSE(linked->isAnonymous());
  EXPECT_EQ(linked->provider(), Provider::Apple);

  // Another device's anonymous player cannot take over the same Apple identity.
  auto& tablet = Device("tablet");
  SignInAnonymously(tablet);
  auto again = Await(ProviderSignIn::SignIn(tablet, Provider::Apple));
  EXPECT_EQ(FailureOf(tablet.auth().LinkWithCredentialAsync(*again)), ErrorCode::AlreadyExists);

  device->auth().SignOut();
  EXPECT_EQ(FailureOf(device->auth().LinkWithCredentialAsync(*again)), ErrorCode::Unauthenticated);
}

TEST_F(SignInTest, OnlyGenuineFreshCredentialsOfTheirOwnProviderSignIn) {
  auto google = Await(ProviderSignIn::SignIn(*device, Provider::Google));
  ASSERT_TRUE(google);
  std::string changedSubject = google->token;
  changedSubject[changedSubject.find('.', changedSubject.find('.') + 1) + 1] ^= 1;
  std::string changedSignature = google->token;
  changedSignature.back() = changedSignature.back() == '0' ? '1' : '0';

  struct Case {
    const char* what;
    Credential credential;
  };
  const Case cases[] = {
      {"a changed identity", {Provider::Google, changedSubject}},
      {"a changed signature", {Provider::Google, changedSignature}},
      {"another provider's token", {Provider::Apple, google->token}},
      {"a made-up token", {Provider::Facebook, "facebook:tester"}},
      {"an anonymous credential", {Provider::Anonymous, google->token}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf(device->auth().SignInWithCredentialAsync(c.credential)), ErrorCode::InvalidArgument)
        << c.what;
  }
  clock().Advance(TimeSpan::FromMinutes(11));
  EXPECT_EQ(FailureOf(device->auth().SignInWithCredentialAsync(*google)), ErrorCode::InvalidArgument)
      << "an expired token";
  EXPECT_EQ(device->auth().CurrentUser(), nullptr);
  EXPECT_EQ(stateChanges, 0);
  EXPECT_TRUE(device->Admin().ListUsers().empty());
}

TEST_F(SignInTest, ACancelledProviderSignInGivesNoCredentialAndOfflineSignInFails) {
  device->SetProviderIdentity(Provider::Google, std::nullopt);
  EXPECT_FALSE(Await(ProviderSignIn::SignIn(*device, Provider::Google)).has_value());

  device->SetOffline(true);
  EXPECT_EQ(FailureOf(device->auth().SignInAnonymouslyAsync()), ErrorCode::Unavailable);
  EXPECT_EQ(FailureOf(ProviderSignIn::SignIn(*device, Provider::Apple)), ErrorCode::Unavailable);
  device->SetOffline(false);
  auto profile = platform::Device::profile();
  profile.reachability = NetworkReachability::NotReachable;
  platform::Device::Set(profile);
  EXPECT_EQ(FailureOf(device->auth().SignInAnonymouslyAsync()), ErrorCode::Unavailable)
      << "a device without reachability is offline too";
  EXPECT_EQ(device->auth().CurrentUser(), nullptr);
}

TEST_F(SignInTest, CallsCompleteAfterTheLatency) {
  device->SetLatency(std::chrono::milliseconds(500));
  auto signIn = device->auth().SignInAnonymouslyAsync();
  Step(29);  // 483 ms
  EXPECT_FALSE(signIn.IsCompleted());
  Step(2);
  EXPECT_TRUE(signIn.IsCompleted());
}

}  // namespace
}  // namespace platform::cloud
