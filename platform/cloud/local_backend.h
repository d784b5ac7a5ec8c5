#pragma once
// The backend the game runs on: a real backend kept in one SQLite file on this machine (the
// "server", server_store.h) that every game instance may share, as the devices of one player share
// a hosted backend, or a hollin-server reached over HTTP (`databaseFile` "http://..." or
// "https://..."); plus this device's own state in its data folder (client_store.h). Either way the
// client classes reach the server through one ServerApi (server_api.h), which checks the session and
// the rules on the server's side.
//
// Over the network each call runs on the backend's worker thread and completes on a later frame; a
// network error or time-out is Unavailable, like being offline, and records (analytics, crash
// reports) are sent in the background. Listeners wait on the server for changes (a long poll).
//
// Every call completes on a later frame: the next one, or after the latency set here. While offline
// (SetOffline, or the device reporting no reachability) calls that need the server fail with
// Unavailable after that latency. The server clock is the engine's clock (the fake clock in tests)
// moved by SetServerClockOffset. Used on the main thread; only the installation and engine-services
// callbacks run on worker threads.
//
// A backend that finds the device's sign-in files present but unusable, or the database damaged, stays
// off the cloud for the rest of the run (OffForThisRun): it signs nobody in, so no account is made in
// place of one it cannot read, and it leaves the files as they are for the next start.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/provider.h"
#include "platform/cloud/server_api.h"
#include "platform/engine/clock.h"

namespace platform::cloud {

class Auth;
class CloudAdmin;
class ClientStore;
class Database;
class Functions;
class HttpServerApi;
class RemoteConfig;
class ServerService;
class ServerStore;

class LocalBackend {
 public:
  static constexpr std::string_view SEED_FILE = "backend/remote_config.json";
  // Recent events and reports kept in memory.
  static constexpr std::size_t RECENT_LIMIT = 1000;

  struct Options {
    // The shared database file, made with its folder when missing; or a hollin-server's address.
    std::filesystem::path databaseFile;
    // This device's state; empty: Application::persistentDataPath().
    std::filesystem::path clientFolder;
    // Remote values for a database made new; empty: SEED_FILE in the content folder.
    std::filesystem::path seedFile;
    // The server clock; null: the running engine's clock, else the machine's.
    const Clock* clock = nullptr;
    // How long a call waits for another instance's write lock before it fails with Busy.
    std::chrono::milliseconds busyTimeout{200};
  };

  struct AnalyticsEvent {
    std::string name;
    std::vector<Parameter> parameters;
  };

  struct CrashReport {
    bool fatal = false;
    std::string type;
    std::string message;
    std::string stack;
  };

  explicit LocalBackend(Options options);
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;
  // Pending calls end canceled; worker threads are joined.
  ~LocalBackend();

  Auth& auth() { return *auth_; }
  Database& database() { return *database_; }
  Functions& functions() { return *functions_; }
  RemoteConfig& remoteConfig() { return *remoteConfig_; }
  // The operators' seam on this backend's database (remote values, documents, admin commands, ...);
  // std::logic_error over the network, where operators use hollin-cloud --server.
  CloudAdmin& Admin();
  // True when the server is a hollin-server reached over the network.
  bool IsRemote() const { return http_ != nullptr; }
  // Starts opening the in-process server's database and the device's document cache on worker
  // threads, so that making new ones (schema, check and first flushes) overlaps the rest of the
  // start; the first use of each waits for it.
  void OpenServerInBackground();

  // Zero: calls complete on the next frame.
  void SetLatency(std::chrono::milliseconds latency) { latency_ = latency; }
  void SetOffline(bool offline) { offline_ = offline; }
  bool IsOffline() const;
  void SetServerClockOffset(std::chrono::seconds offset) { serverOffset_ = offset; }
  // Why every sign-in is refused until the next start (logged as an error when it happened); null
  // while the cloud may be used.
  const CloudException* OffForThisRun() const { return offForThisRun_ ? &*offForThisRun_ : nullptr; }
  // The identity a provider's sign-in reports; none: the player cancels it. By default
  // "<provider>:tester" in lower case ("google:tester").
  void SetProviderIdentity(Provider provider, std::optional<std::string> subject);

  int64_t ServerUnixMilliseconds() const;
  int64_t ServerUnixSeconds() const;

  const std::vector<AnalyticsEvent>& RecentEvents() const { return recentEvents_; }
  const std::vector<CrashReport>& RecentCrashReports() const { return recentCrashReports_; }
  // Files one call of the attribution SDK (its name and its parameters as a JSON object); never fails
  // the caller.
  void RecordAttributionEvent(std::string_view name, std::string_view parametersJson);
  // Waits for the worker threads started so far (tests, before they look at a callback's result).
  void JoinWorkers();

 private:
  friend class Analytics;
  friend class Auth;
  friend class CrashReports;
  friend class Database;
  friend class DocumentReference;
  friend class EngineServices;
  friend class Functions;
  friend class Installations;
  friend struct ProviderSignIn;
  friend class RemoteConfig;
  friend class User;

  // One trip to the server: completes on a later frame; Unavailable while offline; canceled when the
  // backend goes meanwhile (so no continuation touches a destroyed backend).
  async::Task<> Roundtrip();
  // One trip that runs `call` on the server with this device's session token (as it stands when the
  // trip arrives): in-process on the main thread, over the network on the worker thread. `call` must
  // own what it uses: over the network it may outlive the task that made it. A `signIn` is refused
  // while the backend is off for the run, before it reaches the server.
  // Callers name the work before they await it: a lambda made inside a co_await expression is
  // destroyed twice by the compiler we build with.
  template <class T>
  using Work = std::function<T(ServerApi& api, const std::string& token)>;
  async::Task<> Exchange(Work<void> call, bool signIn = false);
  template <class T>
  async::Task<T> Call(Work<T> call, bool signIn = false) {
    auto result = std::make_shared<std::optional<T>>();
    Work<void> keep = [call = std::move(call), result](ServerApi& api, const std::string& token) {
      *result = call(api, token);
    };
    co_await Exchange(std::move(keep), signIn);
    co_return std::move(**result);
  }
  // A call whose answer nobody waits for (records, ending an old session): now in-process, queued on
  // the worker over the network. A failure never reaches the caller; a record's is warned of once.
  void Send(std::function<void(ServerApi& api)> call, bool record = false);
  ServerApi& api() { return *api_; }
  async::CancellationToken LifetimeToken() const { return lifetime_.Token(); }
  // The in-process store; null over the network.
  ServerStore* store() { return server_.get(); }
  void TurnOffForThisRun(std::string_view what, const CloudException& error);
  // Throws the reason when the backend is off for this run.
  void RefuseWhenOffForThisRun() const;
  ClientStore& client() { return *client_; }
  std::optional<std::string> ProviderIdentity(Provider provider) const;

  void RecordEvent(std::string_view name, std::span<const Parameter> parameters);
  void RecordUserProperty(std::string_view name, const std::optional<std::string>& value);
  void RecordCrash(CrashReport report);
  void AddCrashLog(std::string_view line);
  void SetCrashUserId(std::string_view userId) { crashUserId_ = std::string(userId); }
  void SetCrashKey(std::string_view key, std::string_view value) {
    crashKeys_[std::string(key)] = std::string(value);
  }
  // The id used to file analytics; empty when it cannot be kept.
  std::string InstallIdForRecords();
  void RunOnWorker(std::function<void()> work);
  // Records must never fail the caller; one warning per run says they are not being kept.
  void WarnRecordFailure(const std::exception& error);

  void RunQueue();

  Options options_;
  std::unique_ptr<ServerStore> server_;
  std::unique_ptr<ServerService> service_;
  std::unique_ptr<HttpServerApi> http_;
  ServerApi* api_ = nullptr;
  std::unique_ptr<ClientStore> client_;
  std::unique_ptr<CloudAdmin> admin_;
  std::unique_ptr<Auth> auth_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<Functions> functions_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  async::CancellationTokenSource lifetime_;

  std::chrono::milliseconds latency_{0};
  bool offline_ = false;
  std::optional<CloudException> offForThisRun_;
  std::chrono::seconds serverOffset_{0};
  std::map<Provider, std::optional<std::string>> providerIdentities_;

  std::vector<AnalyticsEvent> recentEvents_;
  std::vector<CrashReport> recentCrashReports_;
  std::deque<std::string> crashLog_;
  std::map<std::string, std::string> crashKeys_;
  std::string crashUserId_;
  std::atomic<bool> recordFailureWarned_ = false;

  std::mutex workersMutex_;
  std::vector<std::thread> workers_;

  // The network calls, one at a time in the order made, so that two writes land as they were made.
  std::mutex queueMutex_;
  std::condition_variable queueReady_;
  std::deque<std::function<void()>> queue_;
  bool queueStopping_ = false;
  std::thread queueThread_;
};

}  // namespace platform::cloud
