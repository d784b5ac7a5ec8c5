#include "platform/cloud/auth.h"

#include <utility>

#include "platform/async/awaiters.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/debug.h"
#include "platform/engine/guarded_call.h"

namespace platform::cloud {
namespace {

void RequireProvider(const Credential& credential) {
  if (credential.provider == Provider::Anonymous) {
    throw CloudException(ErrorCode::InvalidArgument, "an anonymous sign-in has no credential");
  }
}

[[noreturn]] void RefuseCredential() {
  throw CloudException(ErrorCode::InvalidArgument, "the credential is not valid or has expired");
}

}  // namespace

async::Task<> User::DeleteAsync() {
  return auth_->DeleteUserImpl(uid_);
}

Auth& Auth::Default() {
  return Backend::Default().auth();
}

Auth::Auth(LocalBackend& backend) : backend_(backend) {}

Auth::~Auth() = default;

void Auth::Restore() {
  std::optional<ClientStore::Session> session;
  try {
    session = backend_.client().LoadSession();
  } catch (const CloudException& error) {
    backend_.TurnOffForThisRun("The stored sign-in cannot be read", error);
    return;
  }
  if (!session) return;
  Provider provider = session->provider;
  bool anonymous = provider == Provider::Anonymous;
  try {
    auto& server = backend_.server();
    const auto owner = server.FindSessionUser(session->refreshToken);
    const auto user = owner == session->uid ? server.FindUser(session->uid) : std::nullopt;
    if (!user) {
      Debug::LogWarning("The stored sign-in is no longer valid; signed out.");
      backend_.client().ClearSession();
      return;
    }
    provider = user->provider;
    anonymous = user->anonymous;
  } catch (const CloudException&) {
    // The server cannot say now; the device keeps its sign-in, as it would offline. Over a damaged
    // database it takes none this run: the sign-in waits in its file for the next start.
    if (backend_.OffForThisRun()) return;
  }
  refreshToken_ = std::move(session->refreshToken);
  User& user = UserFor(session->uid);
  user.provider_ = provider;
  user.anonymous_ = anonymous;
  current_ = &user;
}

User& Auth::UserFor(const std::string& uid) {
  for (auto& user : users_) {
    if (user->uid() == uid) return *user;
  }
  users_.push_back(std::unique_ptr<User>(new User(*this, uid)));
  return *users_.back();
}

void Auth::StoreSession() {
  try {
    backend_.client().SaveSession({current_->uid(), current_->provider(), refreshToken_});
  } catch (const CloudException& error) {
    Debug::LogWarning(
        std::string("The sign-in could not be kept on this device; it lasts until the game closes: ") +
        error.what());
  }
}

User* Auth::Adopt(const std::string& uid, Provider provider, bool anonymous, std::string refreshToken) {
  const bool changed = current_ == nullptr || current_->uid() != uid;
  if (!refreshToken_.empty()) {
    try {
      backend_.server().DeleteSession(refreshToken_);
    } catch (const CloudException&) {
      // An old session that stays on the server harms nobody: no device holds its token any more.
    }
  }
  if (changed) backend_.client().ClearCache();
  refreshToken_ = std::move(refreshToken);
  User& user = UserFor(uid);
  user.provider_ = provider;
  user.anonymous_ = anonymous;
  current_ = &user;
  StoreSession();
  if (changed) RaiseStateChanged();
  return current_;
}

void Auth::Forget() {
  refreshToken_.clear();
  current_ = nullptr;
  backend_.client().ClearSession();
  backend_.client().ClearCache();
  RaiseStateChanged();
}

void Auth::RaiseStateChanged() {
  GuardedCall([&] { StateChanged.Invoke(); });
}

std::optional<std::string> Auth::VerifiedUid() {
  if (current_ == nullptr || refreshToken_.empty()) return std::nullopt;
  auto uid = backend_.server().FindSessionUser(refreshToken_);
  if (uid != current_->uid()) return std::nullopt;
  return uid;
}

void Auth::SignOut() {
  if (current_ == nullptr) return;
  if (!backend_.IsOffline()) {
    try {
      backend_.server().DeleteSession(refreshToken_);
    } catch (const CloudException&) {
      // The device forgets the token either way.
    }
  }
  Forget();
}

async::Task<User*> Auth::SignInAnonymouslyAsync() {
  co_await backend_.Roundtrip();
  backend_.RefuseWhenOffForThisRun();
  if (current_ != nullptr && current_->isAnonymous() && VerifiedUid()) co_return current_;
  auto& server = backend_.server();
  const auto user = server.CreateAnonymousUser(backend_.ServerUnixSeconds());
  std::string token = server.CreateSession(user.uid, backend_.ServerUnixMilliseconds());
  co_return Adopt(user.uid, Provider::Anonymous, true, std::move(token));
}

async::Task<User*> Auth::SignInWithCredentialAsync(Credential credential) {
  return SignInWithCredentialImpl(std::move(credential));
}

async::Task<User*> Auth::SignInWithCredentialImpl(Credential credential) {
  RequireProvider(credential);
  co_await backend_.Roundtrip();
  backend_.RefuseWhenOffForThisRun();
  auto& server = backend_.server();
  const auto subject =
      server.VerifyProviderToken(credential.provider, credential.token, backend_.ServerUnixSeconds());
  if (!subject) RefuseCredential();
  const auto user = server.SignInWithSubject(credential.provider, *subject, backend_.ServerUnixSeconds());
  std::string token = server.CreateSession(user.uid, backend_.ServerUnixMilliseconds());
  co_return Adopt(user.uid, user.provider, user.anonymous, std::move(token));
}

async::Task<User*> Auth::LinkWithCredentialAsync(Credential credential) {
  return LinkWithCredentialImpl(std::move(credential));
}

async::Task<User*> Auth::LinkWithCredentialImpl(Credential credential) {
  RequireProvider(credential);
  co_await backend_.Roundtrip();
  backend_.RefuseWhenOffForThisRun();
  const auto uid = VerifiedUid();
  if (!uid) throw CloudException(ErrorCode::Unauthenticated, "linking a credential needs a signed-in user");
  auto& server = backend_.server();
  const auto subject =
      server.VerifyProviderToken(credential.provider, credential.token, backend_.ServerUnixSeconds());
  if (!subject) RefuseCredential();
  const auto user = server.LinkSubject(*uid, credential.provider, *subject);
  current_->provider_ = user.provider;
  current_->anonymous_ = user.anonymous;
  StoreSession();
  co_return current_;
}

async::Task<> Auth::DeleteUserImpl(std::string uid) {
  co_await backend_.Roundtrip();
  if (VerifiedUid() != uid)
    throw CloudException(ErrorCode::Unauthenticated, "only the signed-in user can delete itself");
  backend_.server().DeleteUser(uid);
  Forget();
}

async::Task<std::optional<Credential>> ProviderSignIn::Google() {
  return SignIn(Backend::Default(), Provider::Google);
}

async::Task<std::optional<Credential>> ProviderSignIn::Apple() {
  return SignIn(Backend::Default(), Provider::Apple);
}

async::Task<std::optional<Credential>> ProviderSignIn::SignIn(LocalBackend& backend, Provider provider) {
  if (provider == Provider::Anonymous) {
    throw CloudException(ErrorCode::InvalidArgument, "anonymous sign-in has no provider flow");
  }
  co_await backend.Roundtrip();
  const auto subject = backend.ProviderIdentity(provider);
  if (!subject || subject->empty()) co_return std::nullopt;
  const int64_t expires =
      backend.ServerUnixSeconds() +
      std::chrono::duration_cast<std::chrono::seconds>(LocalBackend::PROVIDER_TOKEN_LIFETIME).count();
  co_return Credential{provider, backend.server().IssueProviderToken(provider, *subject, expires)};
}

}  // namespace platform::cloud
