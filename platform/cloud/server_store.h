#pragma once
// The server side of the local backend: one SQLite file that every game instance on the machine
// shares, as a player's devices share one hosted backend. Its calls are synchronous and throw
// CloudException; the client classes add latency, offline mode and the rules on top.
//
// The file is opened at the first call, and again at the next call after opening failed, so that a
// locked or missing file gives errors and never stops the game. A file made new gets the schema, the
// server's signing key and the seed's remote values in one transaction.
//
// Opening checks the file (PRAGMA quick_check). Once the check or any statement has found the file
// damaged, every later call fails with that same DataLoss without touching the file again: nothing is
// written over damage, and the store is tried afresh only by the next one made (the next start).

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
class SqliteConnection;

class ServerStore {
 public:
  struct Options {
    std::filesystem::path file;
    // A JSON object of remote values for a database made new; none when the file is missing.
    std::filesystem::path seedFile;
    std::chrono::milliseconds busyTimeout{200};
    // Told once, the first time the file is found damaged.
    std::function<void(const CloudException&)> onDataLoss;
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

  // 2 added attribution_events; a file of version 1 gets the table when it is opened.
  static constexpr int SCHEMA_VERSION = 2;

  explicit ServerStore(Options options);
  ServerStore(const ServerStore&) = delete;
  ServerStore& operator=(const ServerStore&) = delete;
  ~ServerStore();

  const std::filesystem::path& file() const { return options_.file; }
  // Opens the file now when it is not open; throws what opening it throws.
  void Open();
  // What is wrong with the file, one line each; empty when it is sound. Reads it on a connection of
  // its own, whether or not this store found it damaged; Unavailable when it cannot be opened.
  std::vector<std::string> Check();

  // Users and their sessions. A session token is returned once; the server keeps only its hash.
  UserRow CreateAnonymousUser(int64_t nowUnixSeconds);
  // The user with that provider identity, made on its first sign-in.
  UserRow SignInWithSubject(Provider provider, std::string_view subject, int64_t nowUnixSeconds);
  // Gives an anonymous user a provider identity; AlreadyExists when the identity belongs to another
  // user or the user has one already, NotFound for an unknown user.
  UserRow LinkSubject(std::string_view uid, Provider provider, std::string_view subject);
  std::optional<UserRow> FindUser(std::string_view uid);
  std::vector<UserRow> ListUsers();
  // The user and every session of it.
  void DeleteUser(std::string_view uid);
  std::string CreateSession(std::string_view uid, int64_t nowUnixMs);
  std::optional<std::string> FindSessionUser(std::string_view token);
  void DeleteSession(std::string_view token);

  // The identity provider's tokens, signed with the server's key; Verify gives the subject of a token
  // that is genuine, for this provider and not expired.
  std::string IssueProviderToken(Provider provider, std::string_view subject, int64_t expiresUnixSeconds);
  std::optional<std::string> VerifyProviderToken(Provider provider, std::string_view token,
                                                 int64_t nowUnixSeconds);

  std::optional<DocumentRow> GetDocument(std::string_view collection, std::string_view id);
  // One collection, or every collection when none; ordered by collection and id.
  std::vector<DocumentRow> ListDocuments(std::optional<std::string_view> collection);
  void PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                   int64_t nowUnixMs);
  // False when there was no such document.
  bool DeleteDocument(std::string_view collection, std::string_view id);
  // Reads and rewrites a document in one transaction: `change` gets the stored text (null when there
  // is no such document) and returns the new text, or none to leave the document as it is.
  void ChangeDocument(std::string_view collection, std::string_view id,
                      const std::function<std::optional<std::string>(const std::string* current)>& change,
                      int64_t nowUnixMs);
  // Changes whenever another connection (another instance) has committed to the file.
  int64_t DataVersion();

  std::map<std::string, std::string> RemoteValues();
  void SetRemoteValue(std::string_view key, std::string_view value);

  void AddAnalyticsEvent(const AnalyticsRow& row);
  std::vector<AnalyticsRow> AnalyticsEvents();
  // What the game sent the attribution SDK, in the analytics rows' form.
  void AddAttributionEvent(const AnalyticsRow& row);
  std::vector<AnalyticsRow> AttributionEvents();
  // None removes the property.
  void SetUserProperty(std::string_view installId, std::string_view name,
                       const std::optional<std::string>& value);
  std::map<std::string, std::string> UserProperties(std::string_view installId);
  void AddCrashReport(const CrashRow& row);
  std::vector<CrashRow> CrashReports();
  void AddInstallation(std::string_view installId, int64_t nowUnixMs);
  void DeleteInstallation(std::string_view installId);
  bool HasInstallation(std::string_view installId);

 private:
  SqliteConnection& Connection();
  void NoteDataLoss(const CloudException& error);
  void CreateSchema(SqliteConnection& connection);
  void UpgradeSchema(SqliteConnection& connection, int64_t fromVersion);
  void Seed(SqliteConnection& connection);
  const std::vector<uint8_t>& SigningKey();
  UserRow InsertUser(SqliteConnection& connection, Provider provider, std::string_view subject,
                     int64_t nowUnixSeconds);

  Options options_;
  std::unique_ptr<SqliteConnection> connection_;
  std::unique_ptr<CloudException> damage_;
  std::vector<uint8_t> signingKey_;
};

}  // namespace platform::cloud
