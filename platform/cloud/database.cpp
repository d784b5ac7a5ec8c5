/*
 * Runs document reads and writes as coroutines on the backend and tells listeners when their
 * collection changes. A successful write updates the device cache and marks its collection dirty,
 * but delivers nothing itself. Once a frame, while there are listeners, Pump calls Refresh, which
 * gathers listings from the local store (CollectLocal) or from the watch threads of a remote
 * server (CollectHeard), compares them with what each listener last heard and calls the handlers.
 * Registrations refer weakly to the listener table, so they may outlive the database. Only the
 * fields a watch shares with its thread are locked; the rest belongs to the main thread.
 */
#include "platform/cloud/database.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "platform/async/awaiters.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/document_rules.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_api.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/debug.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"

namespace platform::cloud {

namespace {

// How long a watch waits on the server for a change, and pauses after a failure.
constexpr std::chrono::seconds LONG_WAIT{20};
constexpr std::chrono::seconds RETRY_PAUSE{1};

// Trouble that may pass by itself: the watch thread and the local poll try again on these codes
// and give up on others.
bool IsTransientCode(ErrorCode code) {
  return code == ErrorCode::Busy || code == ErrorCode::Unavailable;
}

}  // namespace

namespace detail {

// One collection watched on a hollin-server: a thread waits there for changes and leaves the newest
// listing for the frame to take.
struct Watch {
  std::string collection;
  // The sign-in this watch lists with; CollectHeard replaces the watch when the current token
  // differs.
  std::string token;
  // Guards stop, latest and failure. The collection and token are set before the thread starts and
  // stay unchanged, so both threads read them without it.
  std::mutex mutex;
  std::condition_variable stopped;
  bool stop = false;
  std::optional<ServerApi::Listing> latest;                    // heard by the thread, not yet taken
  std::optional<CloudException> failure;                       // why the thread ended
  std::optional<std::vector<ServerStore::DocumentRow>> heard;  // main thread: the last listing taken
  std::thread thread;

  static std::shared_ptr<Watch> Start(ServerApi& api, std::string collection, std::string token);
  void Retire() {
    {
      // Setting stop under the mutex closes the gap between the thread's test of it and its wait,
      // where the notification would be lost.
      std::lock_guard lock(mutex);
      stop = true;
    }
    // Cuts short a retry pause; a request already in flight is not interrupted by this.
    stopped.notify_all();
  }
  ~Watch() {
    Retire();
    // The thread reaches these fields through a plain pointer, so it must end before they do. A
    // watch whose thread was never started has nothing to join.
    if (thread.joinable()) thread.join();
  }
};

struct ListenerTable {
  struct Listener {
    std::string collection;
    std::function<void(const QuerySnapshot&)> onChange;
    std::function<void(const CloudException&)> onError;
    // False until the first delivery, so that a new listener is told even of an empty collection.
    bool delivered = false;
    std::vector<std::pair<std::string, std::string>> last;  // id and text of what it last heard
  };

  // Ids only rise, so walking the map serves listeners in the order they were added.
  std::map<std::size_t, Listener> listeners;
  // Collections to look at again in the next Refresh; the marks survive frames that return early
  // while offline or waiting to retry.
  std::set<std::string> dirty;
  // Starts at 1, which leaves 0 for a registration that holds nothing.
  std::size_t nextId = 1;
  int64_t dataVersion = -1;
  double lastPoll = -1;
  double retryAt = 0;
  std::map<std::string, std::shared_ptr<Watch>> watches;
  // Ended watches are kept here because destroying one joins its thread, which could stall a frame
  // for as long as its request waits.
  std::vector<std::shared_ptr<Watch>> retired;
};

std::shared_ptr<Watch> Watch::Start(ServerApi& api, std::string collection, std::string token) {
  auto watch = std::make_shared<Watch>();
  watch->collection = std::move(collection);
  watch->token = std::move(token);
  // The thread holds the watch by a plain pointer: the watch joins it before it goes.
  watch->thread = std::thread([&api, self = watch.get()] {
    std::string version;
    while (true) {
      {
        std::lock_guard lock(self->mutex);
        if (self->stop) return;
      }
      try {
        auto listing = api.ListCollection(self->token, self->collection, version, LONG_WAIT);
        // The same version means the wait ran out without news; asking again leaves any listing
        // not yet taken in place.
        if (listing.version == version) continue;
        version = listing.version;
        std::lock_guard lock(self->mutex);
        // Replaces a listing the main thread has not taken yet: listeners get the newest state,
        // not each step towards it.
        self->latest = std::move(listing);
      } catch (const CloudException& error) {
        std::unique_lock lock(self->mutex);
        if (!IsTransientCode(error.code())) {
          // Left for CollectHeard, which passes it to the collection's listeners and retires the
          // watch.
          self->failure = error;
          return;
        }
        // Unreachable or busy: asked again after a pause, or at once when stopped.
        self->stopped.wait_for(lock, RETRY_PAUSE, [self] { return self->stop; });
      }
    }
  });
  return watch;
}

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

// None means the cache knows nothing of the document; a snapshot with exists false means it is
// known to be missing. Callers fail only on the first.
std::optional<DocumentSnapshot> FromCache(ClientStore& client, const std::string& collection,
                                          const std::string& id) {
  auto cached = client.GetCached(collection, id);
  if (!cached) return std::nullopt;
  return FromText(id, cached->exists ? std::optional<std::string>(cached->json) : std::nullopt);
}

bool IsTransient(ErrorCode code) {
  return IsTransientCode(code);
}

// What the rules or the sign-in refuse: the listener stops; anything else is the database's trouble.
bool IsRefusal(ErrorCode code) {
  return code == ErrorCode::PermissionDenied || code == ErrorCode::Unauthenticated ||
         code == ErrorCode::InvalidArgument;
}

}  // namespace

// Copies of a snapshot share one constant value, and a default one still points to a null value
// rather than to nothing.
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
  // Checked inside the coroutine, so a malformed name fails the task like any other error.
  ValidatePath(collection, id);
  if (source == Source::Cache) {
    // The lifetime token ends this wait if the backend goes first, before its client store is
    // touched.
    co_await async::NextFrame(Timing::Update, backend.LifetimeToken());
    auto cached = FromCache(backend.client(), collection, id);
    if (!cached) throw CloudException(ErrorCode::Unavailable, "the document is not in this device's cache");
    co_return std::move(*cached);
  }
  std::optional<std::string> text;
  bool offline = false;
  try {
    LocalBackend::Work<std::optional<std::string>> read = [collection, id](ServerApi& api,
                                                                           const std::string& token) {
      return api.GetDocument(token, collection, id);
    };
    text = co_await backend.Call(std::move(read));
  } catch (const CloudException& error) {
    // Only the default source may fall back to the cache, and only when the backend is
    // unreachable. A refusal or a busy database still reaches the caller, who would otherwise take
    // old data for an answer.
    if (source != Source::Default || error.code() != ErrorCode::Unavailable) throw;
    offline = true;
  }
  if (offline) {
    auto cached = FromCache(backend.client(), collection, id);
    if (!cached)
      throw CloudException(ErrorCode::Unavailable, "offline, and the document is not in this device's cache");
    co_return std::move(*cached);
  }
  // An absent document is cached too: read as missing now, it is later answered offline as missing
  // instead of failing with Unavailable.
  backend.client().Cache(collection, id, text);
  co_return FromText(id, text);
}

async::Task<> DocumentReference::Set(LocalBackend& backend, std::string collection, std::string id,
                                     json::Value data) {
  ValidatePath(collection, id);
  LocalBackend::Work<std::string> write = [collection, id, data = std::move(data)](ServerApi& api,
                                                                                   const std::string& token) {
    return api.SetDocument(token, collection, id, data);
  };
  const std::string text = co_await backend.Call(std::move(write));
  // Reached only when the write succeeded, since a failure throws from the await. The cache takes
  // the text the call returned, not the caller's data, so both hold the same encoded form.
  backend.client().Cache(collection, id, text);
  backend.database().MarkChanged(collection);
}

async::Task<> DocumentReference::Update(LocalBackend& backend, std::string collection, std::string id,
                                        json::Value fields) {
  ValidatePath(collection, id);
  // A merge goes by field names, so an array or a plain value is refused before anything is sent.
  if (!fields.is_object())
    throw CloudException(ErrorCode::InvalidArgument, "the updated fields must be an object");
  LocalBackend::Work<std::string> merge = [collection, id, fields = std::move(fields)](
                                              ServerApi& api, const std::string& token) {
    return api.UpdateDocument(token, collection, id, fields);
  };
  const std::string written = co_await backend.Call(std::move(merge));
  // Caches the text the call returned; the fields alone would replace the cached document with a
  // fragment.
  backend.client().Cache(collection, id, written);
  backend.database().MarkChanged(collection);
}

async::Task<> DocumentReference::Delete(LocalBackend& backend, std::string collection, std::string id) {
  ValidatePath(collection, id);
  LocalBackend::Work<void> erase = [collection, id](ServerApi& api, const std::string& token) {
    api.DeleteDocument(token, collection, id);
  };
  co_await backend.Exchange(std::move(erase));
  backend.client().Cache(collection, id, std::nullopt);
  backend.database().MarkChanged(collection);
}

ListenerRegistration::ListenerRegistration(ListenerRegistration&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

ListenerRegistration& ListenerRegistration::operator=(ListenerRegistration&& other) noexcept {
  if (this != &other) {
    // The listener held so far is removed first; overwriting the id would leave it registered with
    // no way to remove it.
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
  // When the database has gone, the lock yields nothing and there is nothing to erase. A second
  // call is harmless for the same reason, as the table is reset below.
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
  // The returned registration removes the listener when destroyed, so the caller must keep it for
  // as long as it wants to hear.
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
  // One pump serves all listeners. It ends when none are left, and the next listener added starts
  // it again.
  if (!pumping_) {
    pumping_ = true;
    Pump().Forget();
  }
  return id;
}

void Database::MarkChanged(const std::string& collection) {
  // Several writes to one collection within a frame leave one mark and so cost one listing.
  table_->dirty.insert(collection);
}

async::Task<> Database::Pump() {
  // Runs once per frame while anyone listens; the lifetime token ends it with the backend.
  const auto alive = backend_.LifetimeToken();
  while (true) {
    co_await async::NextFrame(Timing::Update, alive);
    // Nothing is awaited between this test and clearing pumping_, so no listener can slip in and
    // be left without a pump.
    if (table_->listeners.empty()) break;
    Refresh();
  }
  pumping_ = false;
}

void Database::Stop(std::size_t id, const CloudException& error) {
  auto found = table_->listeners.find(id);
  // An earlier handler in the same round may already have removed this listener.
  if (found == table_->listeners.end()) return;
  // The handler is taken out and the listener erased before the call, so onError runs once at most
  // and may freely change the table.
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
  // Returning here keeps the dirty marks, so changes made meanwhile are delivered later.
  if (backend_.IsOffline() || Time::realtimeSinceStartup < table.retryAt) return;

  // Every listener of a collection hears the same documents; each is told only when its view changed.
  std::map<std::string, std::vector<ServerStore::DocumentRow>> loaded;
  std::vector<std::pair<std::size_t, CloudException>> refused;
  if (backend_.IsRemote()) {
    CollectHeard(loaded, refused);
  } else if (!CollectLocal(loaded, refused)) {
    return;
  }
  // Cleared after the listings are gathered but before handlers run, so a collection a handler
  // marks is looked at in the next frame.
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
    // No listing this round: the collection is unchanged, was refused, or has not been heard from
    // the server yet.
    if (rows == loaded.end()) continue;
    std::vector<std::pair<std::string, std::string>> view;
    view.reserve(rows->second.size());
    for (const auto& row : rows->second) view.emplace_back(row.id, row.json);
    // Compares ids and texts in order. If the last view was {a, 1}, {b, 2} and a write stores the
    // same text for b, nothing is called; if b's text changes, the handler gets both documents.
    if (listener.delivered && view == listener.last) continue;
    QuerySnapshot snapshot;
    try {
      // Decoding waits until the view is known to differ. One unreadable document withholds the
      // whole update, so a handler is not given a partial list.
      for (const auto& row : rows->second)
        snapshot.documents.emplace_back(row.id, true, DecodeDocument(row.json));
    } catch (const CloudException& error) {
      Debug::LogError(std::string("A cloud listener skipped an update: ") + error.what());
      continue;
    }
    // Recorded before the call, because a handler that removes its own listener leaves this
    // reference dangling.
    listener.delivered = true;
    listener.last = std::move(view);
    auto onChange = listener.onChange;  // the handler may remove its own listener
    GuardedCall([&] { onChange(snapshot); });
  }
}

// Returns false for a passing failure, which tells Refresh to stop and keep its marks; refusals
// and lasting failures are returned through refused.
bool Database::CollectLocal(std::map<std::string, std::vector<ServerStore::DocumentRow>>& loaded,
                            std::vector<std::pair<std::size_t, CloudException>>& refused) {
  auto& table = *table_;
  std::map<std::string, CloudException> refusedCollections;
  try {
    // The first round polls at once; after a poll at 12.3 seconds the next comes at 13.3 or later.
    // Writes made through this database need no poll, as MarkChanged has marked them.
    if (table.lastPoll < 0 || Time::realtimeSinceStartup - table.lastPoll >= POLL_SECONDS) {
      table.lastPoll = Time::realtimeSinceStartup;
      const int64_t version = backend_.store()->DataVersion();
      if (version != table.dataVersion) {
        table.dataVersion = version;
        // The version does not say which collection changed, so every one listened to is marked;
        // the view comparison drops those that stayed the same.
        for (const auto& [id, listener] : table.listeners) table.dirty.insert(listener.collection);
      }
    }
    const std::string& token = backend_.auth().refreshToken_;
    for (const auto& [id, listener] : table.listeners) {
      if (listener.delivered && !table.dirty.contains(listener.collection)) continue;
      // Two listeners of one collection share a single listing, or a single refusal.
      if (loaded.contains(listener.collection) || refusedCollections.contains(listener.collection)) continue;
      try {
        loaded.emplace(listener.collection,
                       backend_.api().ListCollection(token, listener.collection, {}, {}).documents);
      } catch (const CloudException& error) {
        // A refusal concerns this collection only and the others go on; any other failure leaves
        // the loop for the outer handler.
        if (!IsRefusal(error.code())) throw;
        refusedCollections.emplace(listener.collection, error);
      }
    }
  } catch (const CloudException& error) {
    if (IsTransient(error.code())) {
      // After a failure at 10.0 seconds, Refresh does nothing until 11.0 rather than asking again
      // every frame.
      table.retryAt = Time::realtimeSinceStartup + POLL_SECONDS;
      return false;
    }
    // A damaged database: nobody will hear anything more.
    loaded.clear();
    // Emptied so that the loop below does not report the same listener twice.
    refusedCollections.clear();
    for (const auto& [id, listener] : table.listeners) refused.emplace_back(id, error);
  }
  for (const auto& [id, listener] : table.listeners) {
    if (auto found = refusedCollections.find(listener.collection); found != refusedCollections.end())
      refused.emplace_back(id, found->second);
  }
  return true;
}

void Database::CollectHeard(std::map<std::string, std::vector<ServerStore::DocumentRow>>& loaded,
                            std::vector<std::pair<std::size_t, CloudException>>& refused) {
  auto& table = *table_;
  const std::string& token = backend_.auth().refreshToken_;
  std::set<std::string> wanted;
  for (const auto& [id, listener] : table.listeners) wanted.insert(listener.collection);
  // A watch nobody needs, or one that waits with another sign-in's token, ends; its thread is joined
  // when the database goes (a wait in flight ends with the connection).
  for (auto it = table.watches.begin(); it != table.watches.end();) {
    // After a change of sign-in the old watch must not feed listeners, since its listing was made
    // with another token.
    if (wanted.contains(it->first) && it->second->token == token) {
      ++it;
      continue;
    }
    it->second->Retire();
    table.retired.push_back(std::move(it->second));
    it = table.watches.erase(it);
  }
  for (const auto& collection : wanted) {
    if (!table.watches.contains(collection))
      table.watches.emplace(collection, detail::Watch::Start(backend_.api(), collection, token));
  }
  for (auto it = table.watches.begin(); it != table.watches.end();) {
    auto& watch = *it->second;
    std::optional<CloudException> failure;
    {
      // Held just long enough to move the results out, so the thread is not kept waiting while
      // listeners are served.
      std::lock_guard lock(watch.mutex);
      failure = watch.failure;
      if (watch.latest) {
        // Kept after delivery, so a listener added later to the same collection is served at once,
        // without waiting for the next change.
        watch.heard = std::move(watch.latest->documents);
        watch.latest.reset();
        table.dirty.insert(it->first);
      }
    }
    if (failure) {
      // Every listener of the collection is refused, and Refresh then stops them all. With none
      // left for it, the collection gets no new watch until someone listens again.
      for (const auto& [id, listener] : table.listeners) {
        if (listener.collection == it->first) refused.emplace_back(id, *failure);
      }
      it->second->Retire();
      table.retired.push_back(std::move(it->second));
      it = table.watches.erase(it);
      continue;
    }
    ++it;
  }
  for (const auto& [id, listener] : table.listeners) {
    // This device's own write may mark the collection before the watch hears of it. The older
    // listing is then passed on, and the view comparison in Refresh drops it.
    if (listener.delivered && !table.dirty.contains(listener.collection)) continue;
    auto watch = table.watches.find(listener.collection);
    if (watch != table.watches.end() && watch->second->heard)
      loaded.emplace(listener.collection, *watch->second->heard);
  }
}

}  // namespace platform::cloud
