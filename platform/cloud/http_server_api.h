#pragma once
// The server side over HTTP: each call is one request to a hollin-server (http_wire.h), blocking the
// thread that makes it, so the backend makes them on its worker threads. A network error or time-out
// is Unavailable; idempotent calls are tried again with growing pauses. Each listen waits on a
// connection of its own, so a long wait never holds up the other calls or another listen.

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/cloud/http_client.h"
#include "platform/cloud/server_api.h"

namespace platform::cloud {

class HttpServerApi final : public ServerApi {
 public:
  explicit HttpServerApi(std::string url);
  ~HttpServerApi() override;

  const std::string& url() const { return calls_.url(); }
  // Ends the calls in flight and every later one (the backend going away).
  void Stop();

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
  HttpClient calls_;
  std::mutex listensMutex_;
  std::set<HttpClient*> listens_;
  bool stopped_ = false;
};

}  // namespace platform::cloud
