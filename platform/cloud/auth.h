#pragma once
// Sign-in: anonymous users, and users signed in through a provider (Google, Apple, Facebook).
//
// A sign-in lasts across runs: the device keeps it in the credentials file (client_store.h) and the
// backend checks it again on every call that acts for the user, so a user deleted from another device
// is signed out everywhere. Every User handed out stays a valid object while its backend lives; after
// a sign-out it simply is no longer CurrentUser(). Calls fail through their task with CloudException;
// while the backend is off for the run (LocalBackend::OffForThisRun) every sign-in fails with its reason.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/cloud/provider.h"
#include "platform/engine/event.h"

namespace platform::cloud {

class Auth;
class LocalBackend;

class User {
 public:
  const std::string& uid() const { return uid_; }
  bool isAnonymous() const { return anonymous_; }
  Provider provider() const { return provider_; }

  // Deletes the account from the backend (its documents stay) and signs it out. Only the signed-in
  // user can delete itself: Unauthenticated otherwise.
  async::Task<> DeleteAsync();

 private:
  friend class Auth;
  User(Auth& auth, std::string uid) : auth_(&auth), uid_(std::move(uid)) {}

  Auth* auth_;
  std::string uid_;
  Provider provider_ = Provider::Anonymous;
  bool anonymous_ = true;
};

class Auth {
 public:
  // The default backend's (Backend::Default()).
  static Auth& Default();

  Auth(const Auth&) = delete;
  Auth& operator=(const Auth&) = delete;
  ~Auth();

  // Null while signed out.
  User* CurrentUser() const { return current_; }

  // The current anonymous user, or a new one in place of whoever was signed in.
  async::Task<User*> SignInAnonymouslyAsync();
  // The account of the credential's identity, made on its first sign-in. InvalidArgument for a
  // credential that is forged, expired or anonymous.
  async::Task<User*> SignInWithCredentialAsync(Credential credential);
  // Gives the signed-in anonymous user the credential's identity; it keeps its uid and documents.
  // AlreadyExists when the identity belongs to another account; Unauthenticated when signed out.
  async::Task<User*> LinkWithCredentialAsync(Credential credential);
  // Forgets the sign-in on this device (the credentials file and the document cache go too).
  void SignOut();

  // Raised when the signed-in user changes: sign-in, sign-out, deletion. A handler's exception is
  // logged and does not fail the call that raised it.
  Event<> StateChanged;

 private:
  friend class LocalBackend;
  friend class User;
  friend class Database;
  friend class Functions;
  friend class DocumentReference;

  explicit Auth(LocalBackend& backend);

  void Restore();
  User& UserFor(const std::string& uid);
  // Makes the user current on a new session: stores it on the device and raises StateChanged.
  User* Adopt(const std::string& uid, Provider provider, bool anonymous, std::string refreshToken);
  // Signs out locally after the account went away.
  void Forget();
  void RaiseStateChanged();
  void StoreSession();
  // Over the network: signs out when the server no longer knows the restored session.
  async::Task<> CheckRestoredSession(std::string uid);

  async::Task<User*> SignInWithCredentialImpl(Credential credential);
  async::Task<User*> LinkWithCredentialImpl(Credential credential);
  async::Task<> DeleteUserImpl(std::string uid);

  LocalBackend& backend_;
  std::vector<std::unique_ptr<User>> users_;
  User* current_ = nullptr;
  std::string refreshToken_;
};

// The providers' own sign-in flows. They give a credential for the identity the backend's test
// setting names (LocalBackend::SetProviderIdentity), or none when the player cancels (no identity).
struct ProviderSignIn {
  static async::Task<std::optional<Credential>> Google();
  static async::Task<std::optional<Credential>> Apple();
  // Any provider on a given backend; the social SDK's login asks for Facebook this way.
  static async::Task<std::optional<Credential>> SignIn(LocalBackend& backend, Provider provider);
};

}  // namespace platform::cloud
