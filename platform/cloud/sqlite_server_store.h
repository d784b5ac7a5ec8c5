#pragma once
// The server side in one SQLite file that every game instance on the machine shares, as a player's
// devices share one hosted backend.
//
// The file is opened at the first call (or ahead of it on a worker thread, OpenInBackground), and
// again at the next call after opening failed, so that a locked or missing file gives errors and never
// stops the game. A file made new gets the schema, the
// server's signing key and the seed's remote values in one transaction.
//
// Opening checks the file (PRAGMA quick_check). Once the check or any statement has found the file
// damaged, every later call fails with that same DataLoss without touching the file again: nothing is
// written over damage, and the store is tried afresh only by the next one made (the next start).

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/server_store.h"

namespace platform::cloud {

class SqliteConnection;

class SqliteServerStore final : public ServerStore {
 public:
  // 2 added attribution_events; a file of version 1 gets the table when it is opened.
  static constexpr int SCHEMA_VERSION = 2;

  explicit SqliteServerStore(Options options);
  ~SqliteServerStore() override;

  const std::filesystem::path& file() const override { return options_.file; }
  void Open() override;
  // The worker touches only the file, the seed and the system's random bytes: it logs nothing and
  // tells onDataLoss nothing, which the next call does on the caller's thread.
  void OpenInBackground() override;
  std::vector<std::string> Check() override;

  UserRow CreateAnonymousUser(int64_t nowUnixSeconds) override;
  UserRow SignInWithSubject(Provider provider, std::string_view subject, int64_t nowUnixSeconds) override;
  UserRow LinkSubject(std::string_view uid, Provider provider, std::string_view subject) override;
  std::optional<UserRow> FindUser(std::string_view uid) override;
  std::vector<UserRow> ListUsers() override;
  void DeleteUser(std::string_view uid) override;
  std::string CreateSession(std::string_view uid, int64_t nowUnixMs) override;
  std::optional<std::string> FindSessionUser(std::string_view token) override;
  void DeleteSession(std::string_view token) override;

  std::string IssueProviderToken(Provider provider, std::string_view subject,
                                 int64_t expiresUnixSeconds) override;
  std::optional<std::string> VerifyProviderToken(Provider provider, std::string_view token,
                                                 int64_t nowUnixSeconds) override;

  std::optional<DocumentRow> GetDocument(std::string_view collection, std::string_view id) override;
  std::vector<DocumentRow> ListDocuments(std::optional<std::string_view> collection) override;
  void PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                   int64_t nowUnixMs) override;
  bool DeleteDocument(std::string_view collection, std::string_view id) override;
  void ChangeDocument(std::string_view collection, std::string_view id,
                      const std::function<std::optional<std::string>(const std::string* current)>& change,
                      int64_t nowUnixMs) override;
  int64_t DataVersion() override;

  std::map<std::string, std::string> RemoteValues() override;
  void SetRemoteValue(std::string_view key, std::string_view value) override;

  void AddAnalyticsEvent(const AnalyticsRow& row) override;
  std::vector<AnalyticsRow> AnalyticsEvents() override;
  void AddAttributionEvent(const AnalyticsRow& row) override;
  std::vector<AnalyticsRow> AttributionEvents() override;
  void SetUserProperty(std::string_view installId, std::string_view name,
                       const std::optional<std::string>& value) override;
  std::map<std::string, std::string> UserProperties(std::string_view installId) override;
  void AddCrashReport(const CrashRow& row) override;
  std::vector<CrashRow> CrashReports() override;
  void AddInstallation(std::string_view installId, int64_t nowUnixMs) override;
  void DeleteInstallation(std::string_view installId) override;
  bool HasInstallation(std::string_view installId) override;

 private:
  struct Opened {
    std::unique_ptr<SqliteConnection> connection;
    // A seed that could not be used, logged by the caller's thread.
    std::string seedProblem;
  };

  SqliteConnection& Connection();
  // Opens, checks and (when new) makes the file; safe on a worker thread.
  Opened OpenConnection() const;
  void NoteDataLoss(const CloudException& error);
  static void CreateSchema(SqliteConnection& connection);
  static void UpgradeSchema(SqliteConnection& connection, int64_t fromVersion);
  void Seed(SqliteConnection& connection, std::string& problem) const;
  const std::vector<uint8_t>& SigningKey();
  UserRow InsertUser(SqliteConnection& connection, Provider provider, std::string_view subject,
                     int64_t nowUnixSeconds);

  Options options_;
  std::unique_ptr<SqliteConnection> connection_;
  std::unique_ptr<CloudException> damage_;
  std::vector<uint8_t> signingKey_;
  // OpenSSL's own set-up, on a worker beside the opening.
  std::future<void> warming_;
  // Last: destroying it waits for the worker, which reads options_.
  std::future<Opened> opening_;
};

}  // namespace platform::cloud
