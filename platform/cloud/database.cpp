#include "platform/cloud/database.h"

#include <map>
#include <set>
#include <utility>

#include "platform/async/awaiters.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/document_rules.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/debug.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"

namespace platform::cloud {

namespace detail {

struct ListenerTable {
  struct Listener {
    std::string collection;
    std::function<void(const QuerySnapshot&)> onChange;
    std::function<void(const CloudException&)> onError;
    bool delivered = false;
    std::vector<std::pair<std::string, std::string>> last;  // id and text of what it last heard
  };

  std::map<std::size_t, Listener> listeners;
  std::set<std::string> dirty;
  std::size_t nextId = 1;
  int64_t dataVersion = -1;
  double lastPoll = -1;
  double retryAt = 0;
};

}  // namespace detail

namespace {

// How often a listener looks for the writes of other instances.
constexpr double POLL_SECONDS = 1.0;

void ValidatePath(std::string_view collection, std::string_view id) {
  ValidateName("the collection name", collection);
  ValidateName("the document id", id);
}

DocumentSnapshot FromText(std::string id, const std::optional<std::string>& text) {
  if (!text) return DocumentSnapshot(std::move(id), false, json::Value());
  return DocumentSnapshot(std::move(id), true, DecodeDocument(*text));
}

std::optional<DocumentSnapshot> FromCache(ClientStore& client, const std::string& collection,
                                          const std::string& id) {
  auto cached = client.GetCached(collection, id);
  if (!cached) return std::nullopt;
  return FromText(id, cached->exists ? std::optional<std::string>(cached->json) : std::nullopt);
}

bool IsTransient(ErrorCode code) {
  return code == ErrorCode::Busy || code == ErrorCode::Unavailable;
}

}  // namespace

DocumentSnapshot::DocumentSnapshot() : data_(std::make_shared<const json::Value>()) {}

DocumentSnapshot::DocumentSnapshot(std::string id, bool exists, json::Value data)
    : id_(std::move(id)), exists_(exists), data_(std::make_shared<const json::Value>(std::move(data))) {}

// Each call runs in a static coroutine that holds copies of the reference's names: the reference may
// be a temporary that is gone before the call completes.
async::Task<DocumentSnapshot> DocumentReference::GetAsync(Source source) const {
  return Get(*backend_, collection_, id_, source);
}

async::Task<> DocumentReference::SetAsync(json::Value data) const {
  return Set(*backend_, collection_, id_, std::move(data));
}

async::Task<> DocumentReference::UpdateAsync(json::Value fields) const {
  return Update(*backend_, collection_, id_, std::move(fields));
}

async::Task<> DocumentReference::DeleteAsync() const {
  return Delete(*backend_, collection_, id_);
}

async::Task<DocumentSnapshot> DocumentReference::Get(LocalBackend& backend, std::string collection,
                                                     std::string id, Source source) {
  ValidatePath(collection, id);
  if (source == Source::Cache) {
    co_await async::NextFrame(Timing::Update, backend.LifetimeToken());
    auto cached = FromCache(backend.client(), collection, id);
    if (!cached) throw CloudException(ErrorCode::Unavailable, "the document is not in this device's cache");
    co_return std::move(*cached);
  }
  bool offline = false;
  try {
    co_await backend.Roundtrip();
  } catch (const CloudException& error) {
    if (source != Source::Default || error.code() != ErrorCode::Unavailable) throw;
    offline = true;
  }
  if (offline) {
    auto cached = FromCache(backend.client(), collection, id);
    if (!cached)
      throw CloudException(ErrorCode::Unavailable, "offline, and the document is not in this device's cache");
    co_return std::move(*cached);
  }
  CheckAccess(collection, id, Access::Read, backend.auth().VerifiedUid());
  auto row = backend.server().GetDocument(collection, id);
  std::optional<std::string> text;
  if (row) text = std::move(row->json);
  backend.client().Cache(collection, id, text);
  co_return FromText(id, text);
}

async::Task<> DocumentReference::Set(LocalBackend& backend, std::string collection, std::string id,
                                     json::Value data) {
  ValidatePath(collection, id);
  co_await backend.Roundtrip();
  CheckAccess(collection, id, Access::Write, backend.auth().VerifiedUid());
  const int64_t now = backend.ServerUnixMilliseconds();
  const std::string text = EncodeDocument(id, std::move(data), now);
  backend.server().PutDocument(collection, id, text, now);
  backend.client().Cache(collection, id, text);
  backend.database().MarkChanged(collection);
}

async::Task<> DocumentReference::Update(LocalBackend& backend, std::string collection, std::string id,
                                        json::Value fields) {
  ValidatePath(collection, id);
  if (!fields.is_object())
    throw CloudException(ErrorCode::InvalidArgument, "the updated fields must be an object");
  co_await backend.Roundtrip();
  CheckAccess(collection, id, Access::Write, backend.auth().VerifiedUid());
  const int64_t now = backend.ServerUnixMilliseconds();
  std::string written;
  auto merge = [&](const std::string* current) -> std::optional<std::string> {
    if (current == nullptr) throw CloudException(ErrorCode::NotFound, "there is no such document to update");
    json::Value document = DecodeDocument(*current);
    for (auto& [key, value] : fields.items()) document[key] = std::move(value);
    written = EncodeDocument(id, std::move(document), now);
    return written;
  };
  backend.server().ChangeDocument(collection, id, merge, now);
  backend.client().Cache(collection, id, written);
  backend.database().MarkChanged(collection);
}

async::Task<> DocumentReference::Delete(LocalBackend& backend, std::string collection, std::string id) {
  ValidatePath(collection, id);
  co_await backend.Roundtrip();
  CheckAccess(collection, id, Access::Write, backend.auth().VerifiedUid());
  backend.server().DeleteDocument(collection, id);
  backend.client().Cache(collection, id, std::nullopt);
  backend.database().MarkChanged(collection);
}

ListenerRegistration::ListenerRegistration(ListenerRegistration&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

ListenerRegistration& ListenerRegistration::operator=(ListenerRegistration&& other) noexcept {
  if (this != &other) {
    Remove();
    table_ = std::move(other.table_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

ListenerRegistration::~ListenerRegistration() {
  Remove();
}

void ListenerRegistration::Remove() {
  if (auto table = table_.lock()) table->listeners.erase(id_);
  table_.reset();
  id_ = 0;
}

DocumentReference CollectionReference::Document(std::string id) const {
  return DocumentReference(*backend_, name_, std::move(id));
}

ListenerRegistration CollectionReference::Listen(std::function<void(const QuerySnapshot&)> onChange,
                                                 std::function<void(const CloudException&)> onError) const {
  auto& database = backend_->database();
  const std::size_t id = database.AddListener(name_, std::move(onChange), std::move(onError));
  return ListenerRegistration(database.table_, id);
}

Database& Database::Default() {
  return Backend::Default().database();
}

Database::Database(LocalBackend& backend)
    : backend_(backend), table_(std::make_shared<detail::ListenerTable>()) {}

Database::~Database() = default;

CollectionReference Database::Collection(std::string name) {
  return CollectionReference(backend_, std::move(name));
}

std::size_t Database::AddListener(std::string collection, std::function<void(const QuerySnapshot&)> onChange,
                                  std::function<void(const CloudException&)> onError) {
  const std::size_t id = table_->nextId++;
  table_->listeners.emplace(id,
                            detail::ListenerTable::Listener{
                                std::move(collection), std::move(onChange), std::move(onError), false, {}});
  if (!pumping_) {
    pumping_ = true;
    Pump().Forget();
  }
  return id;
}

void Database::MarkChanged(const std::string& collection) {
  table_->dirty.insert(collection);
}

async::Task<> Database::Pump() {
  // Runs once per frame while anyone listens; the lifetime token ends it with the backend.
  const auto alive = backend_.LifetimeToken();
  while (true) {
    co_await async::NextFrame(Timing::Update, alive);
    if (table_->listeners.empty()) break;
    Refresh();
  }
  pumping_ = false;
}

void Database::Stop(std::size_t id, const CloudException& error) {
  auto found = table_->listeners.find(id);
  if (found == table_->listeners.end()) return;
  auto onError = std::move(found->second.onError);
  table_->listeners.erase(found);
  GuardedCall([&] {
    if (onError) {
      onError(error);
    } else {
      Debug::LogError(std::string("A cloud listener stopped: ") + error.what());
    }
  });
}

void Database::Refresh() {
  auto& table = *table_;
  if (backend_.IsOffline() || Time::realtimeSinceStartup < table.retryAt) return;

  // Every listener of a collection hears the same documents; each is told only when its view changed.
  std::map<std::string, std::vector<ServerStore::DocumentRow>> loaded;
  std::vector<std::pair<std::size_t, CloudException>> refused;
  try {
    if (table.lastPoll < 0 || Time::realtimeSinceStartup - table.lastPoll >= POLL_SECONDS) {
      table.lastPoll = Time::realtimeSinceStartup;
      const int64_t version = backend_.server().DataVersion();
      if (version != table.dataVersion) {
        table.dataVersion = version;
        for (const auto& [id, listener] : table.listeners) table.dirty.insert(listener.collection);
      }
    }
    std::optional<std::optional<std::string>> caller;
    for (const auto& [id, listener] : table.listeners) {
      if (listener.delivered && !table.dirty.contains(listener.collection)) continue;
      if (!caller) caller = backend_.auth().VerifiedUid();
      try {
        CheckAccess(listener.collection, {}, Access::Listen, *caller);
      } catch (const CloudException& error) {
        refused.emplace_back(id, error);
        continue;
      }
      if (!loaded.contains(listener.collection)) {
        loaded.emplace(listener.collection, backend_.server().ListDocuments(listener.collection));
      }
    }
  } catch (const CloudException& error) {
    if (IsTransient(error.code())) {
      table.retryAt = Time::realtimeSinceStartup + POLL_SECONDS;
      return;
    }
    // A damaged database: nobody will hear anything more.
    loaded.clear();
    refused.clear();
    for (const auto& [id, listener] : table.listeners) refused.emplace_back(id, error);
  }
  table.dirty.clear();
  for (const auto& [id, error] : refused) Stop(id, error);

  // Handlers may add or remove listeners: walk the ids taken now.
  std::vector<std::size_t> ids;
  for (const auto& [id, listener] : table.listeners) ids.push_back(id);
  for (std::size_t id : ids) {
    auto found = table.listeners.find(id);
    if (found == table.listeners.end()) continue;
    auto& listener = found->second;
    auto rows = loaded.find(listener.collection);
    if (rows == loaded.end()) continue;
    std::vector<std::pair<std::string, std::string>> view;
    view.reserve(rows->second.size());
    for (const auto& row : rows->second) view.emplace_back(row.id, row.json);
    if (listener.delivered && view == listener.last) continue;
    QuerySnapshot snapshot;
    try {
      for (const auto& row : rows->second)
        snapshot.documents.emplace_back(row.id, true, DecodeDocument(row.json));
    } catch (const CloudException& error) {
      Debug::LogError(std::string("A cloud listener skipped an update: ") + error.what());
      continue;
    }
    listener.delivered = true;
    listener.last = std::move(view);
    auto onChange = listener.onChange;  // the handler may remove its own listener
    GuardedCall([&] { onChange(snapshot); });
  }
}

}  // namespace platform::cloud
