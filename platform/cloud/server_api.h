#pragma once
// The backend's server side as a device reaches it: every call that acts for a user carries the
// session token the device holds, and the server checks the token and the document rules itself
// (document_rules.h), so a client can neither skip the rules nor act for another user. Two
// implementations: ServerService, in-process over a ServerStore (and behind hollin-server), and
// HttpServerApi, over HTTP to a hollin-server.
//
// Calls are synchronous and throw CloudException. An empty token is no sign-in; a token the server
// does not know (signed out, rotated, forged, account deleted) is Unauthenticated wherever it is
// given, even where no sign-in is needed.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/provider.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/json_fwd.h"

namespace platform::cloud {

class ServerApi {
 public:
  using UserRow = ServerStore::UserRow;
  using DocumentRow = ServerStore::DocumentRow;
  using AnalyticsRow = ServerStore::AnalyticsRow;
  using CrashRow = ServerStore::CrashRow;

  // A sign-in: the user and its new session token, handed out once.
  struct Session {
    UserRow user;
    std::string token;
  };

  // One collection's documents as a listener hears them, with a version that changes whenever any
  // of them does.
  struct Listing {
    std::string version;
    std::vector<DocumentRow> documents;
  };

  virtual ~ServerApi() = default;

  // Reaches the server now; throws what the first real call would.
  virtual void Open() = 0;

  virtual Session SignUpAnonymously() = 0;
  // InvalidArgument for a credential that is forged, expired or anonymous.
  virtual Session SignInWithCredential(const Credential& credential) = 0;
  virtual UserRow LinkCredential(std::string_view token, const Credential& credential) = 0;
  virtual UserRow CurrentUser(std::string_view token) = 0;
  // A new token for the same user; the old one stops working.
  virtual std::string RefreshSession(std::string_view token) = 0;
  // Ends the session; an unknown token is no error.
  virtual void SignOut(std::string_view token) = 0;
  virtual void DeleteUser(std::string_view token) = 0;
  // The stand-in identity provider: a signed credential for `subject`, valid for a few minutes.
  virtual std::string IssueProviderToken(Provider provider, std::string_view subject) = 0;

  // The stored text; none when there is no such document.
  virtual std::optional<std::string> GetDocument(std::string_view token, std::string_view collection,
                                                 std::string_view id) = 0;
  // The text stored (server times resolved).
  virtual std::string SetDocument(std::string_view token, std::string_view collection, std::string_view id,
                                  const json::Value& data) = 0;
  virtual std::string UpdateDocument(std::string_view token, std::string_view collection, std::string_view id,
                                     const json::Value& fields) = 0;
  virtual void DeleteDocument(std::string_view token, std::string_view collection, std::string_view id) = 0;
  // The collection now, or, when its version is `knownVersion`, once it changes or `wait` has passed
  // (then the same version again). An in-process server never waits.
  virtual Listing ListCollection(std::string_view token, std::string_view collection,
                                 std::string_view knownVersion, std::chrono::milliseconds wait) = 0;

  virtual json::Value CallFunction(std::string_view token, std::string_view name,
                                   const json::Value& args) = 0;
  virtual std::map<std::string, std::string> RemoteValues() = 0;

  // Records are stamped with the server's clock.
  virtual void AddAnalyticsEvent(const AnalyticsRow& row) = 0;
  virtual void AddAttributionEvent(const AnalyticsRow& row) = 0;
  virtual void SetUserProperty(std::string_view installId, std::string_view name,
                               const std::optional<std::string>& value) = 0;
  virtual void AddCrashReport(const CrashRow& row) = 0;
  virtual void AddInstallation(std::string_view installId) = 0;
  virtual void DeleteInstallation(std::string_view installId) = 0;
};

}  // namespace platform::cloud
