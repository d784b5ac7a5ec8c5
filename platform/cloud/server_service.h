#pragma once
// The server side's rules over a ServerStore: session tokens checked, document rules enforced,
// documents encoded and server times resolved, admin commands consumed once. The in-process backend
// calls it directly; hollin-server calls it for each request. It keeps nothing but what the store
// keeps, so several servers may share one database. Not thread-safe: one per store connection.

#include <chrono>
#include <functional>

#include "platform/cloud/server_api.h"

namespace platform::cloud {

class ServerService final : public ServerApi {
 public:
  // How long a provider's credential may wait before a sign-in takes it.
  static constexpr std::chrono::minutes PROVIDER_TOKEN_LIFETIME{10};

  ServerService(ServerStore& store, std::function<int64_t()> nowUnixMs);

  ServerStore& store() { return store_; }
  int64_t NowUnixMs() const { return nowUnixMs_(); }
  int64_t NowUnixSeconds() const;
  // The user a token names; none for an empty token; Unauthenticated for one the store does not know.
  std::optional<std::string> Caller(std::string_view token);
  // Called after a write, with the collection written (the in-process listeners hear it next frame).
  void OnChanged(std::function<void(const std::string&)> onChanged) { onChanged_ = std::move(onChanged); }

  void Open() override;
  Session SignUpAnonymously() override;
  Session SignInWithCredential(const Credential& credential) override;
  UserRow LinkCredential(std::string_view token, const Credential& credential) override;
  UserRow CurrentUser(std::string_view token) override;
  std::string RefreshSession(std::string_view token) override;
  void SignOut(std::string_view token) override;
  void DeleteUser(std::string_view token) override;
  std::string IssueProviderToken(Provider provider, std::string_view subject) override;

  std::optional<std::string> GetDocument(std::string_view token, std::string_view collection,
                                         std::string_view id) override;
  std::string SetDocument(std::string_view token, std::string_view collection, std::string_view id,
                          const json::Value& data) override;
  std::string UpdateDocument(std::string_view token, std::string_view collection, std::string_view id,
                             const json::Value& fields) override;
  void DeleteDocument(std::string_view token, std::string_view collection, std::string_view id) override;
  Listing ListCollection(std::string_view token, std::string_view collection, std::string_view knownVersion,
                         std::chrono::milliseconds wait) override;

  json::Value CallFunction(std::string_view token, std::string_view name, const json::Value& args) override;
  std::map<std::string, std::string> RemoteValues() override;

  void AddAnalyticsEvent(const AnalyticsRow& row) override;
  void AddAttributionEvent(const AnalyticsRow& row) override;
  void SetUserProperty(std::string_view installId, std::string_view name,
                       const std::optional<std::string>& value) override;
  void AddCrashReport(const CrashRow& row) override;
  void AddInstallation(std::string_view installId) override;
  void DeleteInstallation(std::string_view installId) override;

 private:
  std::string RequireCaller(std::string_view token, std::string_view what);
  json::Value ConsumeAdminCommand(std::string_view token, const json::Value& args);
  void Changed(std::string_view collection);

  ServerStore& store_;
  std::function<int64_t()> nowUnixMs_;
  std::function<void(const std::string&)> onChanged_;
};

// The version of a listing: changes whenever a document of it is added, removed or rewritten.
std::string ListingVersion(const std::vector<ServerStore::DocumentRow>& documents);

}  // namespace platform::cloud
