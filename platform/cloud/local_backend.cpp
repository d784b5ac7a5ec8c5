#include "platform/cloud/local_backend.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <utility>

#include "platform/async/awaiters.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/http_client.h"
#include "platform/cloud/http_server_api.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/server_service.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/application.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json.h"
#include "platform/engine/main_thread_dispatcher.h"

namespace platform::cloud {
namespace {

constexpr std::size_t CRASH_LOG_LINES = 64;

LocalBackend::Options Resolve(LocalBackend::Options options) {
  if (options.databaseFile.empty()) throw std::invalid_argument("LocalBackend needs a database file");
  if (options.clientFolder.empty()) options.clientFolder = Application::persistentDataPath();
  if (options.seedFile.empty()) options.seedFile = ContentRoot::path() / LocalBackend::SEED_FILE;
  return options;
}

std::string DefaultIdentity(Provider provider) {
  std::string name(EnumName(provider));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name + ":tester";
}

std::string RecordFailureWarning(const std::exception& error) {
  return std::string("Analytics and crash reports are not being kept: ") + error.what();
}

template <class T>
void KeepRecent(std::vector<T>& list, T item) {
  if (list.size() >= LocalBackend::RECENT_LIMIT) list.erase(list.begin());
  list.push_back(std::move(item));
}

async::Task<> RoundtripAfter(std::chrono::milliseconds latency, async::CancellationToken alive,
                             const LocalBackend* backend) {
  if (latency.count() > 0) {
    co_await async::Delay(latency, async::DelayType::Realtime, Timing::Update, alive);
  } else {
    co_await async::NextFrame(Timing::Update, alive);
  }
  alive.ThrowIfCancellationRequested();
  if (backend->IsOffline())
    throw CloudException(ErrorCode::Unavailable, "the backend cannot be reached (offline)");
}

}  // namespace

LocalBackend::LocalBackend(Options options) : options_(Resolve(std::move(options))) {
  client_ = std::make_unique<ClientStore>(options_.clientFolder);
  database_ = std::unique_ptr<Database>(new Database(*this));
  if (IsServerUrl(options_.databaseFile.string())) {
    http_ = std::make_unique<HttpServerApi>(options_.databaseFile.string());
    api_ = http_.get();
    queueThread_ = std::thread([this] { RunQueue(); });
  } else {
    ServerStore::Options store;
    store.file = options_.databaseFile;
    store.seedFile = options_.seedFile;
    store.busyTimeout = options_.busyTimeout;
    store.onDataLoss = [this](const CloudException& error) {
      TurnOffForThisRun("The cloud database " + DescribeLocation(options_.databaseFile) + " is damaged",
                        error);
    };
    server_ = MakeServerStore(std::move(store));
    service_ = std::make_unique<ServerService>(*server_, [this] { return ServerUnixMilliseconds(); });
    service_->OnChanged([this](const std::string& collection) { database_->MarkChanged(collection); });
    api_ = service_.get();
    admin_ = std::unique_ptr<CloudAdmin>(new CloudAdmin(
        *server_, [this] { return ServerUnixMilliseconds(); },
        [this](const std::string& collection) { database_->MarkChanged(collection); }));
  }
  functions_ = std::unique_ptr<Functions>(new Functions(*this));
  remoteConfig_ = std::unique_ptr<RemoteConfig>(new RemoteConfig(*this));
  for (Provider provider : EnumValues<Provider>()) {
    if (provider != Provider::Anonymous) providerIdentities_[provider] = DefaultIdentity(provider);
  }
  auth_ = std::unique_ptr<Auth>(new Auth(*this));
  auth_->Restore();
}

LocalBackend::~LocalBackend() {
  lifetime_.Cancel();
  if (http_) {
    http_->Stop();
    {
      std::lock_guard lock(queueMutex_);
      queueStopping_ = true;
    }
    queueReady_.notify_all();
    queueThread_.join();
  }
  database_.reset();  // its listeners' threads end with the connection stopped above
  JoinWorkers();
}

CloudAdmin& LocalBackend::Admin() {
  if (!admin_)
    throw std::logic_error("a backend over the network has no operator seam: use hollin-cloud --server");
  return *admin_;
}

void LocalBackend::OpenServerInBackground() {
  if (server_) server_->OpenInBackground();
  client_->OpenCacheInBackground();
}

void LocalBackend::RunQueue() {
  while (true) {
    std::function<void()> next;
    {
      std::unique_lock lock(queueMutex_);
      queueReady_.wait(lock, [this] { return queueStopping_ || !queue_.empty(); });
      if (queueStopping_) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    next();
  }
}

namespace {

struct Exchanged {
  std::atomic<bool> done = false;
  std::exception_ptr error;
};

}  // namespace

async::Task<> LocalBackend::Exchange(Work<void> call, bool signIn) {
  co_await Roundtrip();
  if (signIn) RefuseWhenOffForThisRun();
  const std::string token = auth_->refreshToken_;
  if (!http_) {
    call(*api_, token);
    co_return;
  }
  auto state = std::make_shared<Exchanged>();
  {
    std::lock_guard lock(queueMutex_);
    queue_.emplace_back([api = api_, call = std::move(call), token, state] {
      try {
        call(*api, token);
      } catch (...) {
        state->error = std::current_exception();
      }
      state->done.store(true, std::memory_order_release);
    });
  }
  queueReady_.notify_one();
  std::function<bool()> answered = [state] { return state->done.load(std::memory_order_acquire); };
  co_await async::WaitUntil(std::move(answered), Timing::Update, lifetime_.Token());
  if (state->error) std::rethrow_exception(state->error);
}

void LocalBackend::Send(std::function<void(ServerApi& api)> call, bool record) {
  if (!http_) {
    try {
      call(*api_);
    } catch (const CloudException& error) {
      if (record) WarnRecordFailure(error);
    }
    return;
  }
  {
    std::lock_guard lock(queueMutex_);
    queue_.emplace_back([this, call = std::move(call), record] {
      try {
        call(*api_);
      } catch (const CloudException& error) {
        if (record && !recordFailureWarned_.exchange(true)) {
          // Posted without the backend: it may be gone before the main thread runs this.
          MainThreadDispatcher::Post([text = RecordFailureWarning(error)] { Debug::LogWarning(text); });
        }
      }
    });
  }
  queueReady_.notify_one();
}

bool LocalBackend::IsOffline() const {
  return offline_ || Application::internetReachability() == NetworkReachability::NotReachable;
}

void LocalBackend::TurnOffForThisRun(std::string_view what, const CloudException& error) {
  if (offForThisRun_) return;
  offForThisRun_ = error;
  Debug::LogError(std::string(what) + "; the cloud stays off until the next start: " + error.what());
}

void LocalBackend::RefuseWhenOffForThisRun() const {
  if (offForThisRun_) throw *offForThisRun_;
}

void LocalBackend::SetProviderIdentity(Provider provider, std::optional<std::string> subject) {
  if (provider == Provider::Anonymous)
    throw std::invalid_argument("anonymous sign-in has no provider identity");
  providerIdentities_[provider] = std::move(subject);
}

std::optional<std::string> LocalBackend::ProviderIdentity(Provider provider) const {
  auto found = providerIdentities_.find(provider);
  return found == providerIdentities_.end() ? std::nullopt : found->second;
}

int64_t LocalBackend::ServerUnixMilliseconds() const {
  const Engine* engine = Engine::current();
  const DateTime now = options_.clock ? options_.clock->UtcNow()
                       : engine       ? engine->clock().UtcNow()
                                      : SystemClock().UtcNow();
  const int64_t deviceMs = (now.ticks - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
  return deviceMs + std::chrono::duration_cast<std::chrono::milliseconds>(serverOffset_).count();
}

int64_t LocalBackend::ServerUnixSeconds() const {
  const int64_t ms = ServerUnixMilliseconds();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

async::Task<> LocalBackend::Roundtrip() {
  return RoundtripAfter(latency_, lifetime_.Token(), this);
}

void LocalBackend::JoinWorkers() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(workersMutex_);
    workers.swap(workers_);
  }
  for (auto& worker : workers) worker.join();
}

void LocalBackend::RunOnWorker(std::function<void()> work) {
  std::lock_guard lock(workersMutex_);
  workers_.emplace_back([work = std::move(work)] {
    try {
      work();
    } catch (...) {
      // The engine log belongs to the main thread.
      MainThreadDispatcher::Post([error = std::current_exception()] { Debug::LogException(error); });
    }
  });
}

void LocalBackend::WarnRecordFailure(const std::exception& error) {
  if (recordFailureWarned_.exchange(true)) return;
  // A warning, not an error: errors go to crash reporting, which would fail the same way.
  Debug::LogWarning(RecordFailureWarning(error));
}

std::string LocalBackend::InstallIdForRecords() {
  try {
    return client_->InstallationId();
  } catch (const CloudException& error) {
    WarnRecordFailure(error);
    return {};
  }
}

void LocalBackend::RecordEvent(std::string_view name, std::span<const Parameter> parameters) {
  json::Value values = json::Value::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const std::string parametersJson = values.dump(-1, ' ', false, json::Value::error_handler_t::replace);
  KeepRecent(recentEvents_, AnalyticsEvent{std::string(name), {parameters.begin(), parameters.end()}});
  if (Application::isDevelopmentBuild())
    Debug::Log("Analytics event " + std::string(name) + " " + parametersJson);
  Send([row = ServerStore::AnalyticsRow{0, InstallIdForRecords(), std::string(name), parametersJson}](
           ServerApi& api) { api.AddAnalyticsEvent(row); },
       true);
}

void LocalBackend::RecordAttributionEvent(std::string_view name, std::string_view parametersJson) {
  Send([row = ServerStore::AnalyticsRow{0, InstallIdForRecords(), std::string(name),
                                        std::string(parametersJson)}](
           ServerApi& api) { api.AddAttributionEvent(row); },
       true);
}

void LocalBackend::RecordUserProperty(std::string_view name, const std::optional<std::string>& value) {
  if (Application::isDevelopmentBuild()) {
    Debug::Log("Analytics user property " + std::string(name) +
               (value ? " = " + *value : std::string(" removed")));
  }
  Send([installId = InstallIdForRecords(), name = std::string(name),
        value](ServerApi& api) { api.SetUserProperty(installId, name, value); },
       true);
}

void LocalBackend::AddCrashLog(std::string_view line) {
  if (crashLog_.size() >= CRASH_LOG_LINES) crashLog_.pop_front();
  crashLog_.emplace_back(line);
}

void LocalBackend::RecordCrash(CrashReport report) {
  std::string log;
  for (const auto& line : crashLog_) log += line + "\n";
  json::Value keys = json::Value::object();
  for (const auto& [key, value] : crashKeys_) keys[key] = value;
  ServerStore::CrashRow row{0,
                            report.fatal,
                            report.type,
                            report.message,
                            report.stack,
                            InstallIdForRecords(),
                            crashUserId_,
                            keys.dump(-1, ' ', false, json::Value::error_handler_t::replace),
                            log};
  if (Application::isDevelopmentBuild()) {
    Debug::Log(std::string(report.fatal ? "Crash report (fatal) " : "Crash report (non-fatal) ") +
               report.type + ": " + report.message);
  }
  KeepRecent(recentCrashReports_, std::move(report));
  Send([row = std::move(row)](ServerApi& api) { api.AddCrashReport(row); }, true);
}

}  // namespace platform::cloud
