#pragma once
// The server side of the backend: what the client classes ask of it, whichever database holds it.
// Its calls are synchronous and throw CloudException; the client classes add latency, offline mode
// and the rules on top. Two stores implement it: one SQLite file that every game instance on a
// machine shares (the default, for tests and development), and a PostgreSQL database that servers
// on several machines share. MakeServerStore picks one by the location.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/provider.h"

namespace platform::cloud {

class CloudException;

class ServerStore {
 public:
  struct Options {
    // A file path for the SQLite store, or a "postgresql://" (or "postgres://") connection URI.
    std::filesystem::path file;
    // A JSON object of remote values for a database made new; none when the file is missing.
    std::filesystem::path seedFile;
    // How long the SQLite store waits for another instance's write lock.
    std::chrono::milliseconds busyTimeout{200};
    // Told once, the first time the database is found damaged.
    std::function<void(const CloudException&)> onDataLoss;
    // Connections the PostgreSQL store keeps open at most; the SQLite store holds one.
    int poolSize = 4;
  };

  struct UserRow {
    std::string uid;
    Provider provider = Provider::Anonymous;
    std::string providerSubject;  // empty for anonymous users
    bool anonymous = true;
    int64_t createdUnixSeconds = 0;
  };

  struct DocumentRow {
    std::string collection;
    std::string id;
    std::string json;
    int64_t updatedUnixMs = 0;
  };

  struct AnalyticsRow {
    int64_t timestampUnixMs = 0;
    std::string installId;
    std::string name;
    std::string parametersJson;
  };

  struct CrashRow {
    int64_t timestampUnixMs = 0;
    bool fatal = false;
    std::string type;
    std::string message;
    std::string stack;
    std::string installId;
    std::string userId;
    std::string customKeysJson;
    std::string log;
  };

  ServerStore() = default;
  ServerStore(const ServerStore&) = delete;
  ServerStore& operator=(const ServerStore&) = delete;
  virtual ~ServerStore() = default;

  virtual const std::filesystem::path& file() const = 0;
  // Opens the database now when it is not open; throws what opening it throws.
  virtual void Open() = 0;
  // Starts opening the database on a worker thread, so that making or checking it overlaps the
  // caller's other work; the next call waits for it and reports what opening found, as if it had
  // opened the database itself. Does nothing when the database is open or being opened, or when the
  // store opens nothing ahead.
  virtual void OpenInBackground() {}
  // What is wrong with the database, one line each; empty when it is sound. Reads it on a connection
  // of its own, whether or not this store found it damaged; Unavailable when it cannot be opened.
  virtual std::vector<std::string> Check() = 0;

  // Users and their sessions. A session token is returned once; the server keeps only its hash.
  virtual UserRow CreateAnonymousUser(int64_t nowUnixSeconds) = 0;
  // The user with that provider identity, made on its first sign-in.
  virtual UserRow SignInWithSubject(Provider provider, std::string_view subject, int64_t nowUnixSeconds) = 0;
  // Gives an anonymous user a provider identity; AlreadyExists when the identity belongs to another
  // user or the user has one already, NotFound for an unknown user.
  virtual UserRow LinkSubject(std::string_view uid, Provider provider, std::string_view subject) = 0;
  virtual std::optional<UserRow> FindUser(std::string_view uid) = 0;
  virtual std::vector<UserRow> ListUsers() = 0;
  // The user and every session of it.
  virtual void DeleteUser(std::string_view uid) = 0;
  virtual std::string CreateSession(std::string_view uid, int64_t nowUnixMs) = 0;
  virtual std::optional<std::string> FindSessionUser(std::string_view token) = 0;
  virtual void DeleteSession(std::string_view token) = 0;

  // The identity provider's tokens, signed with the server's key; Verify gives the subject of a token
  // that is genuine, for this provider and not expired.
  virtual std::string IssueProviderToken(Provider provider, std::string_view subject,
                                         int64_t expiresUnixSeconds) = 0;
  virtual std::optional<std::string> VerifyProviderToken(Provider provider, std::string_view token,
                                                         int64_t nowUnixSeconds) = 0;

  virtual std::optional<DocumentRow> GetDocument(std::string_view collection, std::string_view id) = 0;
  // One collection, or every collection when none; ordered by collection and id.
  virtual std::vector<DocumentRow> ListDocuments(std::optional<std::string_view> collection) = 0;
  virtual void PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                           int64_t nowUnixMs) = 0;
  // False when there was no such document.
  virtual bool DeleteDocument(std::string_view collection, std::string_view id) = 0;
  // Reads and rewrites a document in one transaction: `change` gets the stored text (null when there
  // is no such document) and returns the new text, or none to leave the document as it is. Two
  // changes of one document never interleave, whichever connection or server makes them.
  virtual void ChangeDocument(
      std::string_view collection, std::string_view id,
      const std::function<std::optional<std::string>(const std::string* current)>& change,
      int64_t nowUnixMs) = 0;
  // Changes whenever another connection (another instance) has committed to the database.
  virtual int64_t DataVersion() = 0;

  virtual std::map<std::string, std::string> RemoteValues() = 0;
  virtual void SetRemoteValue(std::string_view key, std::string_view value) = 0;

  virtual void AddAnalyticsEvent(const AnalyticsRow& row) = 0;
  virtual std::vector<AnalyticsRow> AnalyticsEvents() = 0;
  // What the game sent the attribution SDK, in the analytics rows' form.
  virtual void AddAttributionEvent(const AnalyticsRow& row) = 0;
  virtual std::vector<AnalyticsRow> AttributionEvents() = 0;
  // None removes the property.
  virtual void SetUserProperty(std::string_view installId, std::string_view name,
                               const std::optional<std::string>& value) = 0;
  virtual std::map<std::string, std::string> UserProperties(std::string_view installId) = 0;
  virtual void AddCrashReport(const CrashRow& row) = 0;
  virtual std::vector<CrashRow> CrashReports() = 0;
  virtual void AddInstallation(std::string_view installId, int64_t nowUnixMs) = 0;
  virtual void DeleteInstallation(std::string_view installId) = 0;
  virtual bool HasInstallation(std::string_view installId) = 0;
};

// True for a location the PostgreSQL store serves ("postgresql://..." or "postgres://...").
bool IsPostgresLocation(const std::filesystem::path& location);

// The location for a log line: a URI's password is left out.
std::string DescribeLocation(const std::filesystem::path& location);

// The store for options.file: the PostgreSQL store for a connection URI, else the SQLite store.
// Opens nothing yet.
std::unique_ptr<ServerStore> MakeServerStore(ServerStore::Options options);

}  // namespace platform::cloud
