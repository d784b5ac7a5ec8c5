#pragma once
// The document database: collections of JSON documents by id.
//
// Reads go to the server, or with Source::Cache to this device's cache; a Default read made while
// offline falls back to the cache. Writes replace a whole document (SetAsync), merge top-level
// members into an existing one (UpdateAsync) or delete it; all of them check the backend's rules
// (document_rules.h), and a value given as ServerTimestamp() is written as the server's clock in Unix
// milliseconds. Names and values come from outside and reach SQL only as bound parameters.
//
// A listener on a collection gets the current documents on the next frame, then the whole collection
// again after every change: at the next frame for writes of this instance, within a second for those
// of another instance sharing the file. References and registrations must not outlive their backend.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/json_fwd.h"

namespace platform::cloud {

class LocalBackend;
class Database;

namespace detail {
struct ListenerTable;
}

class DocumentSnapshot {
 public:
  DocumentSnapshot();
  DocumentSnapshot(std::string id, bool exists, json::Value data);

  const std::string& id() const { return id_; }
  bool exists() const { return exists_; }
  // The document's members; null when it does not exist.
  const json::Value& data() const { return *data_; }

  // The members as a record (PLATFORM_RECORD / PLATFORM_RECORD_KEYS); include platform/engine/json.h to
  // use it. Throws json::JsonError when the members do not fit the record.
  template <class T>
  T ConvertTo() const {
    return json::FromValue<T>(data());
  }

 private:
  std::string id_;
  bool exists_ = false;
  std::shared_ptr<const json::Value> data_;
};

struct QuerySnapshot {
  std::vector<DocumentSnapshot> documents;  // ordered by id
};

enum class Source {
  Default,  // the server, or this device's cache while offline
  Server,
  Cache,
};

class DocumentReference {
 public:
  const std::string& collection() const { return collection_; }
  const std::string& id() const { return id_; }

  async::Task<DocumentSnapshot> GetAsync(Source source = Source::Default) const;
  // Replaces the document (made when missing) with `data`, which must be an object.
  async::Task<> SetAsync(json::Value data) const;
  // Replaces the given top-level members of an existing document; NotFound when it does not exist.
  async::Task<> UpdateAsync(json::Value fields) const;
  // Deleting a missing document is no error.
  async::Task<> DeleteAsync() const;

 private:
  friend class CollectionReference;
  DocumentReference(LocalBackend& backend, std::string collection, std::string id)
      : backend_(&backend), collection_(std::move(collection)), id_(std::move(id)) {}

  static async::Task<DocumentSnapshot> Get(LocalBackend& backend, std::string collection, std::string id,
                                           Source source);
  static async::Task<> Set(LocalBackend& backend, std::string collection, std::string id, json::Value data);
  static async::Task<> Update(LocalBackend& backend, std::string collection, std::string id,
                              json::Value fields);
  static async::Task<> Delete(LocalBackend& backend, std::string collection, std::string id);

  LocalBackend* backend_;
  std::string collection_;
  std::string id_;
};

// Stops its listener when removed or destroyed.
class [[nodiscard]] ListenerRegistration {
 public:
  ListenerRegistration() = default;
  ListenerRegistration(ListenerRegistration&& other) noexcept;
  ListenerRegistration& operator=(ListenerRegistration&& other) noexcept;
  ListenerRegistration(const ListenerRegistration&) = delete;
  ListenerRegistration& operator=(const ListenerRegistration&) = delete;
  ~ListenerRegistration();

  void Remove();

 private:
  friend class CollectionReference;
  ListenerRegistration(std::weak_ptr<detail::ListenerTable> table, std::size_t id)
      : table_(std::move(table)), id_(id) {}

  std::weak_ptr<detail::ListenerTable> table_;
  std::size_t id_ = 0;
};

class CollectionReference {
 public:
  const std::string& name() const { return name_; }

  DocumentReference Document(std::string id) const;
  // `onError` hears why the listener stopped (the rules refused it, the database is damaged); without
  // it the reason is logged as an error. A database that is busy or offline only delays updates.
  ListenerRegistration Listen(std::function<void(const QuerySnapshot&)> onChange,
                              std::function<void(const CloudException&)> onError = {}) const;

 private:
  friend class Database;
  CollectionReference(LocalBackend& backend, std::string name) : backend_(&backend), name_(std::move(name)) {}

  LocalBackend* backend_;
  std::string name_;
};

class Database {
 public:
  // The default backend's (Backend::Default()).
  static Database& Default();

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  CollectionReference Collection(std::string name);

 private:
  friend class LocalBackend;
  friend class CollectionReference;
  friend class Functions;
  friend class DocumentReference;

  explicit Database(LocalBackend& backend);

  std::size_t AddListener(std::string collection, std::function<void(const QuerySnapshot&)> onChange,
                          std::function<void(const CloudException&)> onError);
  // A write of this instance committed: its listeners hear of it on the next frame.
  void MarkChanged(const std::string& collection);
  async::Task<> Pump();
  void Refresh();
  // What the listeners hear this frame: from the store in-process (false: try again later), or what
  // the watches heard from a hollin-server.
  bool CollectLocal(std::map<std::string, std::vector<ServerStore::DocumentRow>>& loaded,
                    std::vector<std::pair<std::size_t, CloudException>>& refused);
  void CollectHeard(std::map<std::string, std::vector<ServerStore::DocumentRow>>& loaded,
                    std::vector<std::pair<std::size_t, CloudException>>& refused);
  // Removes the listener and tells it why.
  void Stop(std::size_t id, const CloudException& error);

  LocalBackend& backend_;
  std::shared_ptr<detail::ListenerTable> table_;
  bool pumping_ = false;
};

// The value a write replaces with the server's clock (Unix milliseconds).
json::Value ServerTimestamp();

}  // namespace platform::cloud
