#pragma once
// The server side in a PostgreSQL database that any number of servers share: each keeps nothing of
// its own, so a player's devices reach one account through whichever server a load balancer picks.
//
// Calls may come from many threads at once; each borrows a connection from a small pool (opened as
// needed, up to Options::poolSize) and gives it back. The first call, and the next one after it
// failed, makes or migrates the schema (tracked in schema_version, under a lock that lets one server
// do it while the others wait). A connection the server dropped fails its call with Unavailable and
// is closed; the next call opens a fresh one. Errors name the operation and the database's error
// code, never a value: ids, documents and tokens stay out of logs.

#include <memory>
#include <vector>

#include "platform/cloud/server_store.h"

namespace platform::cloud {

class PostgresPool;

class PostgresServerStore final : public ServerStore {
 public:
  // 1: the first schema.
  static constexpr int SCHEMA_VERSION = 1;

  explicit PostgresServerStore(Options options);
  ~PostgresServerStore() override;

  const std::filesystem::path& file() const override { return options_.file; }
  void Open() override;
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
  // The change holds the document's row lock and its advisory lock (which covers a document not made
  // yet): no other server's change or write of it interleaves. `change` must not call the store.
  void ChangeDocument(std::string_view collection, std::string_view id,
                      const std::function<std::optional<std::string>(const std::string* current)>& change,
                      int64_t nowUnixMs) override;
  // Changes with every committed document write, this store's own as well.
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
  // The pool, with the schema made and the signing key read.
  PostgresPool& Ready();
  std::vector<uint8_t> SigningKey();

  Options options_;
  std::unique_ptr<PostgresPool> pool_;
};

}  // namespace platform::cloud
