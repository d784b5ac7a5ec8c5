/*
 * Holds the device's current user and refresh token and changes them as the server answers. Server
 * requests are pieces of work handed to the backend; where a result belongs to a particular user,
 * current_ is compared again after the await, because another sign-in or sign-out may have run
 * meanwhile. A new session goes in through Adopt and a lost one out through Forget, and both raise
 * StateChanged last, once the members and the device's files are up to date.
 */
#include "platform/cloud/auth.h"

#include <utility>

#include "platform/async/awaiters.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_api.h"
#include "platform/engine/debug.h"
#include "platform/engine/guarded_call.h"

namespace platform::cloud {
namespace {

void RequireProvider(const Credential& credential) {
  if (credential.provider == Provider::Anonymous) {
    throw CloudException(ErrorCode::InvalidArgument, "an anonymous sign-in has no credential");
  }
}

// Sign-ins are refused while the backend is off for the run, before they reach the server.
constexpr bool SIGN_IN = true;

}  // namespace

async::Task<> User::DeleteAsync() {
  return auth_->DeleteUserImpl(uid_);
}

Auth& Auth::Default() {
  return Backend::Default().auth();
}

Auth::Auth(LocalBackend& backend) : backend_(backend) {}

Auth::~Auth() = default;

// Brings back the sign-in of an earlier run. With a local backend the server is asked at once: an
// Unauthenticated answer removes the stored session, while other errors keep the sign-in or, when
// the backend is off for the run, leave nobody signed in and the file in place.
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
  // Over the network the answer comes on a later frame (CheckRestoredSession); the device keeps its
  // sign-in meanwhile, as it would offline.
  if (!backend_.IsRemote()) {
    try {
      const auto user = backend_.api().CurrentUser(session->refreshToken);
      if (user.uid != session->uid)
        throw CloudException(ErrorCode::Unauthenticated, "another user's session");
      provider = user.provider;
      anonymous = user.anonymous;
    } catch (const CloudException& error) {
      if (error.code() == ErrorCode::Unauthenticated) {
        Debug::LogWarning("The stored sign-in is no longer valid; signed out.");
        backend_.client().ClearSession();
        return;
      }
      // The server cannot say now; the device keeps its sign-in, as it would offline. Over a damaged
      // database it takes none this run: the sign-in waits in its file for the next start.
      if (backend_.OffForThisRun()) return;
    }
  }
  refreshToken_ = std::move(session->refreshToken);
  User& user = UserFor(session->uid);
  user.provider_ = provider;
  user.anonymous_ = anonymous;
  current_ = &user;
  // Only the token was moved out of the session above, so the uid is still whole; the coroutine
  // takes its own copy, which outlives this function.
  if (backend_.IsRemote()) CheckRestoredSession(session->uid).Forget();
}

async::Task<> Auth::CheckRestoredSession(std::string uid) {
  ServerStore::UserRow user;
  try {
    LocalBackend::Work<ServerApi::UserRow> ask = [](ServerApi& api, const std::string& token) {
      return api.CurrentUser(token);
    };
    user = co_await backend_.Call(std::move(ask));
  } catch (const CloudException& error) {
    if (error.code() != ErrorCode::Unauthenticated)
      co_return;  // unreachable now: asked again at the next call
    // The answer may concern a user who has since signed out or been replaced; the present sign-in
    // is then left alone.
    if (current_ == nullptr || current_->uid() != uid) co_return;
    Debug::LogWarning("The stored sign-in is no longer valid; signed out.");
    Forget();
    co_return;
  }
  if (current_ == nullptr || current_->uid() != user.uid) co_return;
  current_->provider_ = user.provider;
  current_->anonymous_ = user.anonymous;
}

// Gives one User object per uid, reused when the same account signs in again. Entries are not
// removed, and the unique_ptr keeps each address fixed while the vector grows, so pointers handed
// out earlier stay valid.
User& Auth::UserFor(const std::string& uid) {
  for (auto& user : users_) {
    if (user->uid() == uid) return *user;
  }
  users_.push_back(std::unique_ptr<User>(new User(*this, uid)));
  return *users_.back();
}

// Needs a non-null current_ whose provider_ is already up to date, since the stored session is
// built from it. A failed write does not undo the sign-in in memory.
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
  // Compared before current_ is overwritten. The same uid with a new token, as when a credential
  // is used again, keeps the cache and raises no event.
  const bool changed = current_ == nullptr || current_->uid() != uid;
  // An old session that stays on the server harms nobody: no device holds its token any more.
  if (!refreshToken_.empty()) backend_.Send([old = refreshToken_](ServerApi& api) { api.SignOut(old); });
  // The cached documents were gathered before this user signed in, so they are not carried over.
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

// The token and current_ are cleared before the event, so a handler already sees CurrentUser() as
// null.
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

// The request captures its own copy of the token, because Forget clears refreshToken_ right after.
void Auth::SignOut() {
  if (current_ == nullptr) return;
  // The device forgets the token either way.
  if (!backend_.IsOffline()) backend_.Send([token = refreshToken_](ServerApi& api) { api.SignOut(token); });
  Forget();
}

async::Task<User*> Auth::SignInAnonymouslyAsync() {
  const bool keep = current_ != nullptr && current_->isAnonymous();
  // The session kept when the server still knows it; else a new anonymous user.
  LocalBackend::Work<ServerApi::Session> signIn = [keep](ServerApi& api, const std::string& token) {
    if (keep && !token.empty()) {
      try {
        // The empty token marks a kept session: the device already holds the real one.
        return ServerApi::Session{api.CurrentUser(token), {}};
      } catch (const CloudException& error) {
        if (error.code() != ErrorCode::Unauthenticated) throw;
      }
    }
    return api.SignUpAnonymously();
  };
  auto session = co_await backend_.Call(std::move(signIn), SIGN_IN);
  // The kept user is still current, so there is nothing to store and no event. If the user changed
  // during the call, there is no token to adopt the answer with, and the sign-in fails instead.
  if (session.token.empty() && current_ != nullptr && current_->uid() == session.user.uid) co_return current_;
  if (session.token.empty())
    throw CloudException(ErrorCode::Unauthenticated, "the sign-in changed meanwhile");
  co_return Adopt(session.user.uid, Provider::Anonymous, true, std::move(session.token));
}

async::Task<User*> Auth::SignInWithCredentialAsync(Credential credential) {
  return SignInWithCredentialImpl(std::move(credential));
}

async::Task<User*> Auth::SignInWithCredentialImpl(Credential credential) {
  RequireProvider(credential);
  LocalBackend::Work<ServerApi::Session> signIn = [credential](ServerApi& api, const std::string&) {
    return api.SignInWithCredential(credential);
  };
  auto session = co_await backend_.Call(std::move(signIn), SIGN_IN);
  co_return Adopt(session.user.uid, session.user.provider, session.user.anonymous, std::move(session.token));
}

async::Task<User*> Auth::LinkWithCredentialAsync(Credential credential) {
  return LinkWithCredentialImpl(std::move(credential));
}

async::Task<User*> Auth::LinkWithCredentialImpl(Credential credential) {
  RequireProvider(credential);
  LocalBackend::Work<ServerApi::UserRow> link = [credential](ServerApi& api, const std::string& token) {
    return api.LinkCredential(token, credential);
  };
  const auto user = co_await backend_.Call(std::move(link), SIGN_IN);
  if (current_ == nullptr || current_->uid() != user.uid)
    throw CloudException(ErrorCode::Unauthenticated, "the sign-in changed while linking");
  // The uid and the refresh token stay as they were. Only the provider data changes, so the
  // session is stored again but StateChanged is not raised.
  current_->provider_ = user.provider;
  current_->anonymous_ = user.anonymous;
  StoreSession();
  co_return current_;
}

async::Task<> Auth::DeleteUserImpl(std::string uid) {
  // Decided before the request, for the user signed in at that moment. The refusal is thrown from
  // within the work, so it comes back through the exchange as a server error would.
  const bool signedIn = current_ != nullptr && current_->uid() == uid;
  LocalBackend::Work<void> erase = [signedIn](ServerApi& api, const std::string& token) {
    if (!signedIn)
      throw CloudException(ErrorCode::Unauthenticated, "only the signed-in user can delete itself");
    api.DeleteUser(token);
  };
  co_await backend_.Exchange(std::move(erase));
  // Another user may have signed in during the exchange; that sign-in is kept.
  if (current_ != nullptr && current_->uid() == uid) Forget();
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
  const auto subject = backend.ProviderIdentity(provider);
  // A missing or empty identity counts as a cancelled flow: the roundtrip is still awaited, then
  // the result is none, not an error.
  if (!subject || subject->empty()) {
    co_await backend.Roundtrip();
    co_return std::nullopt;
  }
  // The stand-in identity provider lives with the server, which keeps the key that signs its tokens.
  LocalBackend::Work<std::string> issue = [provider, subject = *subject](ServerApi& api, const std::string&) {
    return api.IssueProviderToken(provider, subject);
  };
  std::string token = co_await backend.Call(std::move(issue));
  co_return Credential{provider, std::move(token)};
}

}  // namespace platform::cloud
