/*
 * Runs the cloud backend's storage calls as parameterised SQL on PostgreSQL through libpq, with a
 * bounded pool of connections shared between threads. A data call first passes Ready(), which on
 * first use makes the schema and reads the signing key, then borrows a connection that goes back
 * when its lease ends. Exec sends one statement, and a failure comes out as a CloudException whose
 * code tells the caller what to do next. Work of several statements sits in a Transaction that
 * rolls back unless committed, so the lease must be made before it and outlive it. Check() stands
 * apart: it opens its own connection and makes nothing.
 */
#include "platform/cloud/postgres_server_store.h"

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <utility>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/libpq_library.h"
#include "platform/cloud/server_store_shared.h"
#include "platform/cloud/token_crypto.h"

namespace platform::cloud {
namespace {

using server_store::SESSION_TOKEN_LENGTH;
using server_store::SIGNING_KEY_BYTES;
using server_store::SIGNING_KEY_NAME;
using server_store::UID_LENGTH;

// The advisory lock every server takes to make or migrate the schema: the others wait, then find it
// done. Any constant would do; document locks hash into the same space, and a clash only waits.
constexpr int64_t SCHEMA_LOCK = 0x486f6c6c696e;
// Rows of document_versions: a document write bumps one, picked by its path, so that writes of
// different documents rarely wait on one another; DataVersion is their sum.
constexpr int VERSION_SHARDS = 32;

// Each step brings the schema one version up; steps are never edited once shipped, only added.
constexpr std::string_view MIGRATIONS_TO_1[] = {
    // Keys and names sort as bytes, as the SQLite store sorts them, whatever the database's locale.
    "CREATE TABLE users(uid TEXT COLLATE \"C\" PRIMARY KEY, provider TEXT NOT NULL, provider_subject TEXT "
    "COLLATE \"C\", anonymous BOOLEAN NOT NULL, created BIGINT NOT NULL)",
    "CREATE UNIQUE INDEX users_by_subject ON users(provider, provider_subject) WHERE provider_subject IS NOT "
    "NULL",
    "CREATE INDEX users_by_created ON users(created, uid)",
    "CREATE TABLE sessions(token_hash TEXT PRIMARY KEY, uid TEXT COLLATE \"C\" NOT NULL, created_ms BIGINT "
    "NOT "
    "NULL)",
    "CREATE INDEX sessions_by_uid ON sessions(uid)",
    "CREATE TABLE documents(collection TEXT COLLATE \"C\" NOT NULL, id TEXT COLLATE \"C\" NOT NULL, json "
    "TEXT "
    "NOT NULL, updated_ms BIGINT NOT NULL, PRIMARY KEY(collection, id))",
    "CREATE TABLE document_versions(shard INTEGER PRIMARY KEY, version BIGINT NOT NULL)",
    "INSERT INTO document_versions(shard, version) SELECT s, 0 FROM generate_series(0, 31) AS s",
    "CREATE TABLE remote_config(key TEXT COLLATE \"C\" PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE analytics_events(seq BIGSERIAL PRIMARY KEY, ts_ms BIGINT NOT NULL, install_id TEXT NOT "
    "NULL, "
    "name TEXT NOT NULL, params_json TEXT NOT NULL)",
    "CREATE TABLE attribution_events(seq BIGSERIAL PRIMARY KEY, ts_ms BIGINT NOT NULL, install_id TEXT NOT "
    "NULL, name TEXT NOT NULL, params_json TEXT NOT NULL)",
    "CREATE TABLE user_properties(install_id TEXT COLLATE \"C\" NOT NULL, name TEXT COLLATE \"C\" NOT NULL, "
    "value TEXT NOT NULL, PRIMARY KEY(install_id, name))",
    "CREATE TABLE crash_reports(seq BIGSERIAL PRIMARY KEY, ts_ms BIGINT NOT NULL, fatal BOOLEAN NOT NULL, "
    "type "
    "TEXT NOT NULL, message TEXT NOT NULL, stack TEXT NOT NULL, install_id TEXT NOT NULL, user_id TEXT NOT "
    "NULL, custom_keys_json TEXT NOT NULL, log TEXT NOT NULL)",
    "CREATE TABLE installations(install_id TEXT PRIMARY KEY, created_ms BIGINT NOT NULL)",
    "CREATE TABLE server_keys(name TEXT PRIMARY KEY, value TEXT NOT NULL)",
};
// The number is written out twice more, as 0 to 31 in the INSERT above and as the mask 31 in
// DOCUMENT_SHARD. If the three disagreed, some writes would look for a shard row that does not
// exist, and their UPDATE would match nothing without an error, leaving DataVersion unchanged.
static_assert(VERSION_SHARDS == 32, "the shard rows made above");
// Migrate runs the list above whenever the version it finds is below SCHEMA_VERSION. A second
// version therefore also needs Migrate to choose its steps by the version found; otherwise a
// database at version 1 would be asked to create `users` again and fail.
static_assert(PostgresServerStore::SCHEMA_VERSION == 1, "add the steps to the new version");

// The tables Check() looks for. One added in a migration but not here could be missing without
// being reported. schema_version is left out because Check() looks at it first, on its own.
constexpr std::string_view TABLES[] = {
    "users",         "sessions",         "documents",          "document_versions",
    "remote_config", "analytics_events", "attribution_events", "user_properties",
    "crash_reports", "installations",    "server_keys"};

// The advisory lock of one document and the version row its writes bump.
#define DOCUMENT_LOCK "pg_advisory_xact_lock(hashtextextended($1::text || '/' || $2::text, 0))"
// Masking keeps the low five bits, so a negative hash still gives a row from 0 to 31: 37 gives 5
// and -1 gives 31, where a remainder could be negative. Both macros expect $1 to be the collection
// and $2 the id in whatever statement uses them.
#define DOCUMENT_SHARD "(hashtext($1::text || '/' || $2::text) & 31)"

// One statement, so that it is one transaction: takes the document's lock, writes it, bumps its version.
constexpr const char* PUT_DOCUMENT =
    "WITH locked AS (SELECT " DOCUMENT_LOCK
    "), "
    "written AS (INSERT INTO documents(collection, id, json, updated_ms) "
    "SELECT $1::text, $2::text, $3::text, $4::bigint FROM locked "
    "ON CONFLICT (collection, id) DO UPDATE SET json = excluded.json, updated_ms = excluded.updated_ms "
    "RETURNING 1) "
    "UPDATE document_versions SET version = version + 1 WHERE shard = " DOCUMENT_SHARD
    " AND EXISTS (SELECT 1 FROM written)";

// The delete takes no advisory lock; it meets other writers at the document's row lock. The
// version moves only when a row was really removed. PostgreSQL runs a data-changing WITH part to
// its end even when nothing reads it, so `bumped` takes effect although the final SELECT counts
// `removed` alone.
constexpr const char* DELETE_DOCUMENT =
    "WITH removed AS (DELETE FROM documents WHERE collection = $1::text AND id = $2::text RETURNING 1), "
    "bumped AS (UPDATE document_versions SET version = version + 1 WHERE shard = " DOCUMENT_SHARD
    " AND EXISTS (SELECT 1 FROM removed) RETURNING 1) "
    "SELECT count(*) FROM removed";

// A text parameter, or SQL NULL.
using Param = std::optional<std::string_view>;

// Owns one libpq result and clears it at the end of its scope. It does not depend on the
// connection, so it may be read after the connection has gone back to the pool. The accessors do
// not check the row: callers look at rows() first, or use a query that gives a row in every case,
// such as a count.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  // The source is left with null, so that only one of the two destructors clears the result.
  Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  ~Result() {
    if (result_ != nullptr) Pq().clear(result_);
  }

  const PGresult* raw() const { return result_; }
  int rows() const { return Pq().ntuples(result_); }
  bool IsNull(int row, int column) const { return Pq().getisnull(result_, row, column) != 0; }
  // Copies the value, because libpq's pointer is good only until the result is cleared. SQL NULL
  // reads as an empty text here; use IsNull where the two must be told apart.
  std::string Text(int row, int column) const {
    return std::string(Pq().getvalue(result_, row, column),
                       static_cast<std::size_t>(Pq().getlength(result_, row, column)));
  }
  // Needs a whole number in text form: std::stoll throws a standard exception, not a
  // CloudException, on an empty text, which is what NULL reads as. The queries read this way use
  // NOT NULL columns, counts or coalesce.
  int64_t Int(int row, int column) const { return std::stoll(Text(row, column)); }
  // Results are asked for in text format, where a boolean arrives as "t" or "f".
  bool Flag(int row, int column) const { return Text(row, column) == "t"; }

 private:
  PGresult* result_;
};

// The store's onDataLoss, told once however many connections find damage.
class DamageNotice {
 public:
  explicit DamageNotice(std::function<void(const CloudException&)> callback)
      : callback_(std::move(callback)) {}
  void Tell(const CloudException& error) {
    // Threads that find damage at the same moment wait here until the first one's callback
    // returns. If the callback throws, std::call_once does not count it as done, and the next
    // finding calls it again.
    if (callback_) std::call_once(once_, [&] { callback_(error); });
  }

 private:
  std::function<void(const CloudException&)> callback_;
  std::once_flag once_;
};

// One libpq connection, used by one borrower at a time. The constructor either leaves it connected
// or throws, so the other methods need no check for null.
class Connection {
 public:
  Connection(const std::string& uri, DamageNotice* damage) : connection_(Connect(uri)), damage_(damage) {
    if (connection_ == nullptr || Pq().status(connection_) != CONNECTION_OK) {
      // libpq's reason names the host and port, never the password.
      std::string why = connection_ != nullptr ? Pq().errorMessage(connection_) : "out of memory";
      while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
      for (char& c : why) {
        if (c == '\n') c = ' ';
      }
      // A destructor does not run for an object whose constructor throws, so the failed connection
      // is closed by hand. libpq's message belongs to the connection, which is why it was copied
      // into `why` before this.
      if (connection_ != nullptr) Pq().finish(connection_);
      throw CloudException(ErrorCode::Unavailable, "the cloud database cannot be reached (" + why + ")");
    }
    Pq().setClientEncoding(connection_, "UTF8");
    // The server's notices ("already exists, skipping") are no news, and would go to stderr.
    Pq().setNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Pq().finish(connection_); }

  // A host that never answers would hold the call for the system's TCP time-out; the URI's own
  // connect_timeout, when it has one, comes later and wins.
  static PGconn* Connect(const std::string& uri) {
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"10", uri.c_str(), nullptr};
    // The final 1 lets libpq read the `dbname` value as a whole connection string instead of a
    // plain database name. The two arrays run in parallel and both end at a null pointer.
    return Pq().connectdbParams(keys, values, 1);
  }

  // Fit to go back to the pool: connected and outside any transaction.
  bool reusable() const {
    // Both tests are needed: a connection can be up and still be inside an open or failed
    // transaction, and the next borrower's statements would then run as part of it.
    return Pq().status(connection_) == CONNECTION_OK && Pq().transactionStatus(connection_) == PQTRANS_IDLE;
  }

  // `sql` is a constant of this file; every value is a parameter. `operation` names the call in errors.
  Result Exec(std::string_view operation, const char* sql, std::initializer_list<Param> params = {}) {
    std::vector<std::string> texts;
    std::vector<const char*> values;
    // `values` keeps pointers into these strings. Without the reserve, a growing vector would move
    // them, and a short text stored inside its string object would change address, leaving earlier
    // pointers dangling.
    texts.reserve(params.size());
    for (const Param& param : params) {
      if (!param) {
        // libpq sends a null pointer as SQL NULL, which is different from an empty text.
        values.push_back(nullptr);
        continue;
      }
      // Text parameters end at their first NUL: one inside would cut the value short.
      if (param->find('\0') != std::string_view::npos) {
        throw CloudException(ErrorCode::InvalidArgument,
                             "the cloud database keeps no NUL characters (" + std::string(operation) + ")");
      }
      texts.emplace_back(*param);
      values.push_back(texts.back().c_str());
    }
    // No parameter types are passed, so the server infers them; that is why the statements cast
    // numbers, as in $4::bigint, and send them as decimal text. The final 0 asks for text results,
    // which Result's accessors rely on. This libpq call takes a single statement at a time.
    Result result(Pq().execParams(connection_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                  nullptr, nullptr, 0));
    // Runs before the result is returned, so callers only get results of statements that
    // succeeded. When it throws, `result` is still cleared on the way out.
    Check(operation, result);
    return result;
  }

 private:
  void Check(std::string_view operation, const Result& result) const;

  PGconn* connection_;
  DamageNotice* damage_;
};

// What a failed statement means to the caller. The message names the operation and the SQLSTATE,
// never the server's text: its details may quote the values.
void Connection::Check(std::string_view operation, const Result& result) const {
  const PGresult* raw = result.raw();
  const ExecStatusType status = Pq().resultStatus(raw);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  const char* field = raw != nullptr ? Pq().resultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
  const std::string state = field != nullptr ? field : "";
  const std::string what(operation);
  // This test comes first because a lost connection may leave no SQLSTATE at all: the field is
  // empty when libpq itself reports the failure. A server that is shutting down sends 57P01, which
  // matches the 57P prefix and becomes Unavailable rather than Internal.
  if (Pq().status(connection_) != CONNECTION_OK || state.empty() || state.starts_with("08") ||
      state.starts_with("57P")) {
    throw CloudException(ErrorCode::Unavailable,
                         "the connection to the cloud database was lost (" + what + ")");
  }
  // LinkSubject depends on this code: it catches AlreadyExists to tell that a credential is taken.
  if (state == "23505")
    throw CloudException(ErrorCode::AlreadyExists, "the row exists already (" + what + ")");
  if (state == "22021" || state == "22P05")
    throw CloudException(ErrorCode::InvalidArgument, "a text is not valid UTF-8 (" + what + ")");
  // A serialization failure, a deadlock and a lock that was not available: the statement did not
  // take effect, and the same call may succeed if made again.
  if (state == "40001" || state == "40P01" || state == "55P03")
    throw CloudException(ErrorCode::Busy, "the cloud database is busy (" + what + ")");
  if (state.starts_with("53"))
    throw CloudException(ErrorCode::Unavailable, "the cloud database is out of resources (" + what + ")");
  if (state == "XX001" || state == "XX002") {
    const CloudException error(ErrorCode::DataLoss,
                               "the cloud database is damaged (" + what + ", SQLSTATE " + state + ")");
    // Null for the connection Check() makes for itself, which then throws without telling the
    // store's owner.
    if (damage_ != nullptr) damage_->Tell(error);
    throw error;
  }
  // What is left is a statement the server would not run, such as 42P01 for a table that does not
  // exist. The SQLSTATE in the message is the clue to which rule it broke.
  throw CloudException(ErrorCode::Internal,
                       "the cloud database refused " + what + " (SQLSTATE " + state + ")");
}

}  // namespace

// Connections opened as calls need them, up to a bound; a call waits while all are out.
class PostgresPool {
 public:
  // A size below 1 becomes 1. With 0, the condition in Borrow, `open_ < size_`, would be 0 < 0
  // with nothing idle, and the first call would wait for ever.
  PostgresPool(std::string uri, int size, std::function<void(const CloudException&)> onDataLoss)
      : uri_(std::move(uri)), size_(size < 1 ? 1 : size), damage_(std::move(onDataLoss)) {}

  // A borrowed connection, given back (or closed when unfit) at the end of its scope.
  class Lease {
   public:
    Lease(PostgresPool& pool, std::unique_ptr<Connection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    // Without copy or move, one borrow leads to exactly one GiveBack. Borrow can still return a
    // Lease by value, because C++17 builds the returned object directly in the caller's place.
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.GiveBack(std::move(connection_)); }
    Connection* operator->() { return connection_.get(); }
    Connection& operator*() { return *connection_; }

   private:
    PostgresPool& pool_;
    std::unique_ptr<Connection> connection_;
  };

  Lease Borrow() {
    std::unique_lock lock(mutex_);
    // The wait has no time limit. A thread that holds a lease and borrows again can wait on
    // itself: with a size of 1 nobody else is left to give a connection back. Methods here
    // therefore end one lease before they call something that borrows.
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < size_; });
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
    // The place is counted before the lock is released, so that threads arriving during a slow
    // connect cannot go past the bound. Connecting happens outside the lock, so others can still
    // borrow idle connections or give theirs back.
    ++open_;
    lock.unlock();
    try {
      return Lease(*this, std::make_unique<Connection>(uri_, &damage_));
    } catch (...) {
      // Gives the counted place back. With a size of 2 and one connection out, open_ went from 1
      // to 2 and returns to 1 here; without this, each failed connect would shrink the pool for
      // good. The waiter woken may then try to connect itself.
      lock.lock();
      --open_;
      freed_.notify_one();
      throw;
    }
  }

  const std::string& uri() const { return uri_; }
  DamageNotice& damage() { return damage_; }

  // Set once the schema is made and the key read; guarded by readyMutex.
  std::mutex readyMutex;
  // Stays false when the first opening throws, so the next call tries again from the start. Once
  // it is true, signingKey is not written again.
  bool ready = false;
  std::vector<uint8_t> signingKey;

 private:
  void GiveBack(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    if (connection && connection->reusable()) {
      idle_.push_back(std::move(connection));
    } else {
      // The old connection is closed before its place is freed, so the number of open connections
      // stays within size_ even for a moment. Closing also makes the server roll back what was
      // unfinished and release its locks.
      connection.reset();
      --open_;
    }
    freed_.notify_one();
  }

  std::string uri_;
  int size_;
  DamageNotice damage_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Connection>> idle_;
  // Counts idle and borrowed connections together, plus those being made. With a size of 3, two
  // out and one idle make open_ 3; borrowing the idle one leaves it at 3.
  int open_ = 0;
};

namespace {

// BEGIN now; ROLLBACK unless committed. A connection whose rollback fails is not reused.
class Transaction {
 public:
  Transaction(Connection& connection, std::string_view operation)
      : connection_(connection), operation_(operation) {
    connection_.Exec(operation_, "BEGIN");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  // Also runs while an exception passes through. After a failed statement PostgreSQL refuses
  // further work until the transaction ends, so this ROLLBACK is what makes the connection fit for
  // the pool again. It has to run before the lease ends, which declaring the lease first ensures.
  ~Transaction() {
    if (done_) return;
    try {
      connection_.Exec(operation_, "ROLLBACK");
    } catch (const CloudException&) {
      // The pool sees the connection still in a transaction and closes it.
    }
  }
  void Commit() {
    connection_.Exec(operation_, "COMMIT");
    // Set only after COMMIT succeeded; if COMMIT throws, the destructor still tries to roll back.
    done_ = true;
  }

 private:
  Connection& connection_;
  // A view, so the name must outlive the transaction; the callers pass constants made from
  // literals.
  std::string_view operation_;
  bool done_ = false;
};

// Reads columns by position: uid, provider, provider_subject, anonymous, created. A SELECT or
// RETURNING whose result comes here must list them in that order.
ServerStore::UserRow ReadUser(const Result& result, int row) {
  ServerStore::UserRow user;
  user.uid = result.Text(row, 0);
  // A provider name this build does not know reads as Anonymous instead of failing the call. The
  // `anonymous` flag comes from its own column and may then still be false.
  user.provider = EnumParse<Provider>(result.Text(row, 1)).value_or(Provider::Anonymous);
  user.providerSubject = result.IsNull(row, 2) ? std::string() : result.Text(row, 2);
  user.anonymous = result.Flag(row, 3);
  user.createdUnixSeconds = result.Int(row, 4);
  return user;
}

std::optional<ServerStore::UserRow> FirstUser(const Result& result) {
  if (result.rows() == 0) return std::nullopt;
  return ReadUser(result, 0);
}

// Parameters travel as text. Param is only a view, so the string returned must live until Exec
// returns, as it does when made inside the call's argument list.
std::string Number(int64_t value) {
  return std::to_string(value);
}

void AddEventRow(Connection& connection, std::string_view operation, const char* sql,
                 const ServerStore::AnalyticsRow& row) {
  connection.Exec(operation, sql, {Number(row.timestampUnixMs), row.installId, row.name, row.parametersJson});
}

std::vector<ServerStore::AnalyticsRow> ReadEventRows(const Result& result) {
  std::vector<ServerStore::AnalyticsRow> rows;
  for (int row = 0; row < result.rows(); ++row) {
    rows.push_back({result.Int(row, 0), result.Text(row, 1), result.Text(row, 2), result.Text(row, 3)});
  }
  return rows;
}

std::map<std::string, std::string> ReadPairs(const Result& result) {
  std::map<std::string, std::string> pairs;
  for (int row = 0; row < result.rows(); ++row) pairs.emplace(result.Text(row, 0), result.Text(row, 1));
  return pairs;
}

// Brings an empty database to the current schema in one transaction. PostgreSQL makes tables
// transactionally too, so a failure at any step leaves nothing half made, and the next attempt
// starts clean.
void Migrate(Connection& connection, const std::filesystem::path& seedFile) {
  constexpr std::string_view operation = "making the schema";
  Transaction transaction(connection, operation);
  const std::string lock = Number(SCHEMA_LOCK);
  // The lock comes before the version is read. A second server waits here until the first commits,
  // then its next statement sees version 1 and it has nothing left to do. The lock ends with the
  // transaction.
  connection.Exec(operation, "SELECT pg_advisory_xact_lock($1::bigint)", {lock});
  connection.Exec(operation, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
  const auto found = connection.Exec(operation, "SELECT coalesce(max(version), 0) FROM schema_version");
  // On a new database the table is empty, max gives NULL and coalesce makes it 0. That is neither
  // above nor equal to version 1, so the steps below run and the version becomes 1.
  const int64_t version = found.Int(0, 0);
  if (version > PostgresServerStore::SCHEMA_VERSION) {
    throw CloudException(ErrorCode::Unavailable,
                         "the cloud database was made by a newer build (schema " + Number(version) + ")");
  }
  // Leaves without a commit; the rollback loses nothing, since schema_version already existed for
  // a version to be found in it.
  if (version == PostgresServerStore::SCHEMA_VERSION) return;
  for (std::string_view statement : MIGRATIONS_TO_1) {
    connection.Exec(operation, std::string(statement).c_str());
  }
  // Made new: the signing key and the seed's remote values come with the schema.
  const auto key = crypto::RandomBytes(SIGNING_KEY_BYTES);
  // A key that is already there is kept: provider tokens signed with it would no longer verify
  // under a new one.
  connection.Exec(operation, "INSERT INTO server_keys(name, value) VALUES($1, $2) ON CONFLICT DO NOTHING",
                  {SIGNING_KEY_NAME, crypto::ToHex(key)});
  // Read only while the schema is being made, so a later edit of the seed file does not reach an
  // existing database. Without a seed the database simply starts with no remote values.
  if (const auto seed = server_store::ReadRemoteValuesSeed(seedFile)) {
    for (const auto& [name, value] : *seed) {
      connection.Exec(operation,
                      "INSERT INTO remote_config(key, value) VALUES($1, $2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                      {name, value});
    }
  }
  // Deleting first keeps the table at one row, whatever the version was before.
  connection.Exec(operation, "DELETE FROM schema_version");
  connection.Exec(operation, "INSERT INTO schema_version(version) VALUES($1::integer)",
                  {Number(PostgresServerStore::SCHEMA_VERSION)});
  transaction.Commit();
}

}  // namespace

PostgresServerStore::PostgresServerStore(Options options)
    : options_(std::move(options)),
      pool_(std::make_unique<PostgresPool>(options_.file.string(), options_.poolSize, options_.onDataLoss)) {}

// Defined here, where PostgresPool is a complete type, as unique_ptr needs in order to delete it.
PostgresServerStore::~PostgresServerStore() = default;

// Holds readyMutex through the whole first opening, so other callers wait and then find the work
// done. The connection borrowed here goes back when this returns, which lets callers write
// Ready().Borrow() even with a pool of one.
PostgresPool& PostgresServerStore::Ready() {
  std::lock_guard lock(pool_->readyMutex);
  if (pool_->ready) return *pool_;
  auto connection = pool_->Borrow();
  Migrate(*connection, options_.seedFile);
  const auto found = connection->Exec("reading the signing key",
                                      "SELECT value FROM server_keys WHERE name = $1", {SIGNING_KEY_NAME});
  if (found.rows() == 0)
    throw CloudException(ErrorCode::DataLoss, "the cloud database has lost its signing key");
  auto key = crypto::FromHex(found.Text(0, 0));
  // Two different kinds of damage: text that is not hex at all, and valid hex of the wrong length,
  // since the key is stored as two digits a byte.
  if (!key || key->size() != SIGNING_KEY_BYTES) {
    const CloudException error(ErrorCode::DataLoss, "the cloud database's signing key is damaged");
    // The callback runs on this thread while readyMutex is held, so it must not call the store:
    // that would wait for the same mutex.
    pool_->damage().Tell(error);
    throw error;
  }
  pool_->signingKey = std::move(*key);
  pool_->ready = true;
  return *pool_;
}

std::vector<uint8_t> PostgresServerStore::SigningKey() {
  // Returns a copy, read after Ready() has released its mutex. That is sound because the key does
  // not change once `ready` is set.
  return Ready().signingKey;
}

// Does early what the first data call would do, so a database that is unreachable or too new
// throws here.
void PostgresServerStore::Open() {
  Ready();
}

std::vector<std::string> PostgresServerStore::Check() {
  constexpr std::string_view operation = "checking the database";
  // Its own connection, as the SQLite store's check: it answers whether or not calls found damage.
  Connection connection(pool_->uri(), nullptr);
  std::vector<std::string> problems;
  // to_regclass gives NULL for a missing table instead of an error, so a database nobody has used
  // yet is told apart without a failure and reported as having no problems.
  const auto version =
      connection.Exec(operation, "SELECT CASE WHEN to_regclass('schema_version') IS NULL THEN -1 ELSE 0 END");
  if (version.Int(0, 0) < 0) return problems;  // made at the first call
  // A separate statement, because PostgreSQL resolves table names before running anything: naming
  // schema_version in the query above would fail when the table is missing, even in a CASE branch
  // not taken.
  const auto schema = connection.Exec(operation, "SELECT coalesce(max(version), 0) FROM schema_version");
  // The table checks are skipped here, since a newer schema may have other tables than this
  // build's list.
  if (schema.Int(0, 0) > SCHEMA_VERSION) {
    problems.push_back("the schema (version " + schema.Text(0, 0) + ") is newer than this build's");
    return problems;
  }
  for (std::string_view table : TABLES) {
    const auto found = connection.Exec(operation, "SELECT to_regclass($1) IS NOT NULL", {table});
    if (!found.Flag(0, 0)) problems.push_back("the table " + std::string(table) + " is missing");
  }
  return problems;
}

ServerStore::UserRow PostgresServerStore::CreateAnonymousUser(int64_t nowUnixSeconds) {
  auto connection = Ready().Borrow();
  UserRow user;
  user.uid = crypto::RandomAlphanumeric(UID_LENGTH);
  user.createdUnixSeconds = nowUnixSeconds;
  // The subject stays NULL, and the unique index users_by_subject covers only rows with a subject,
  // so anonymous users do not collide with one another.
  connection->Exec("making a user",
                   "INSERT INTO users(uid, provider, provider_subject, anonymous, created) "
                   "VALUES($1, $2, NULL, true, $3::bigint)",
                   {user.uid, EnumName(Provider::Anonymous), Number(nowUnixSeconds)});
  return user;
}

ServerStore::UserRow PostgresServerStore::SignInWithSubject(Provider provider, std::string_view subject,
                                                            int64_t nowUnixSeconds) {
  // Comes before the borrow because CreateAnonymousUser borrows for itself; holding a connection
  // here would block a pool of one. The subject is not used in this case.
  if (provider == Provider::Anonymous) return CreateAnonymousUser(nowUnixSeconds);
  auto connection = Ready().Borrow();
  constexpr std::string_view operation = "signing in";
  const std::string providerName(EnumName(provider));
  // Two servers signing the same identity in at once: one makes the user, the other finds it.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The insert returns a row only when it made the user. For a known identity it does nothing,
    // the fresh uid is dropped and the SELECT below finds the existing row. The WHERE after ON
    // CONFLICT repeats the index's own condition, which PostgreSQL needs to match a partial index.
    const auto made = connection->Exec(
        operation,
        "INSERT INTO users(uid, provider, provider_subject, anonymous, created) "
        "VALUES($1, $2, $3, false, $4::bigint) "
        "ON CONFLICT (provider, provider_subject) WHERE provider_subject IS NOT NULL DO NOTHING "
        "RETURNING uid, provider, provider_subject, anonymous, created",
        {crypto::RandomAlphanumeric(UID_LENGTH), providerName, subject, Number(nowUnixSeconds)});
    if (auto user = FirstUser(made)) return *user;
    const auto found =
        connection->Exec(operation,
                         "SELECT uid, provider, provider_subject, anonymous, created FROM users "
                         "WHERE provider = $1 AND provider_subject = $2",
                         {providerName, subject});
    if (auto user = FirstUser(found)) return *user;
  }
  // Reached when, in both rounds, the insert met an existing user and that user was gone by the
  // time of the SELECT.
  throw CloudException(ErrorCode::Busy, "the user was deleted while signing in");
}

ServerStore::UserRow PostgresServerStore::LinkSubject(std::string_view uid, Provider provider,
                                                      std::string_view subject) {
  auto connection = Ready().Borrow();
  constexpr std::string_view operation = "linking a sign-in";
  Transaction transaction(*connection, operation);
  // FOR UPDATE makes two links of the same user run one after the other: the second waits, then
  // reads anonymous as false and is refused instead of replacing the first provider.
  auto user = FirstUser(connection->Exec(
      operation,
      "SELECT uid, provider, provider_subject, anonymous, created FROM users WHERE uid = $1 FOR UPDATE",
      {uid}));
  if (!user) throw CloudException(ErrorCode::NotFound, "the signed-in user no longer exists");
  if (!user->anonymous)
    throw CloudException(ErrorCode::AlreadyExists, "the account already has a sign-in provider");
  const std::string providerName(EnumName(provider));
  try {
    connection->Exec(
        operation, "UPDATE users SET provider = $1, provider_subject = $2, anonymous = false WHERE uid = $3",
        {providerName, subject, uid});
  } catch (const CloudException& error) {
    // The uid does not change in this UPDATE, so the unique rule that can fail is the one on
    // provider and subject. The general message from Exec is replaced by one that says so; leaving
    // this way also rolls the transaction back.
    if (error.code() != ErrorCode::AlreadyExists) throw;
    throw CloudException(ErrorCode::AlreadyExists, "the credential already belongs to another account");
  }
  transaction.Commit();
  // The row was read before the UPDATE, so the new values are copied into it rather than read
  // again.
  user->provider = provider;
  user->providerSubject = std::string(subject);
  user->anonymous = false;
  return *user;
}

std::optional<ServerStore::UserRow> PostgresServerStore::FindUser(std::string_view uid) {
  auto connection = Ready().Borrow();
  return FirstUser(connection->Exec(
      "reading a user",
      "SELECT uid, provider, provider_subject, anonymous, created FROM users WHERE uid = $1", {uid}));
}

std::vector<ServerStore::UserRow> PostgresServerStore::ListUsers() {
  auto connection = Ready().Borrow();
  // `created` is in whole seconds, so users made in the same second are put in a steady order by
  // uid.
  const auto result = connection->Exec(
      "listing users",
      "SELECT uid, provider, provider_subject, anonymous, created FROM users ORDER BY created, uid");
  std::vector<UserRow> users;
  for (int row = 0; row < result.rows(); ++row) users.push_back(ReadUser(result, row));
  return users;
}

void PostgresServerStore::DeleteUser(std::string_view uid) {
  auto connection = Ready().Borrow();
  // One statement, one transaction: the sessions go with the user.
  const auto removed = connection->Exec("deleting a user",
                                        "WITH gone AS (DELETE FROM users WHERE uid = $1 RETURNING 1), "
                                        "ended AS (DELETE FROM sessions WHERE uid = $1) "
                                        "SELECT count(*) FROM gone",
                                        {uid});
  if (removed.Int(0, 0) == 0) throw CloudException(ErrorCode::NotFound, "no such user");
}

std::string PostgresServerStore::CreateSession(std::string_view uid, int64_t nowUnixMs) {
  auto connection = Ready().Borrow();
  // The table keeps only the token's hash, so the token cannot be read back later: the string
  // returned is the caller's one copy. Lookups and deletes hash the given token in the same way to
  // find the row.
  std::string token = crypto::RandomAlphanumeric(SESSION_TOKEN_LENGTH);
  connection->Exec("starting a session",
                   "INSERT INTO sessions(token_hash, uid, created_ms) VALUES($1, $2, $3::bigint)",
                   {crypto::Sha256Hex(token), uid, Number(nowUnixMs)});
  return token;
}

std::optional<std::string> PostgresServerStore::FindSessionUser(std::string_view token) {
  // No session has an empty token, so the answer needs no connection.
  if (token.empty()) return std::nullopt;
  auto connection = Ready().Borrow();
  const auto found = connection->Exec("reading a session", "SELECT uid FROM sessions WHERE token_hash = $1",
                                      {crypto::Sha256Hex(token)});
  if (found.rows() == 0) return std::nullopt;
  return found.Text(0, 0);
}

void PostgresServerStore::DeleteSession(std::string_view token) {
  auto connection = Ready().Borrow();
  connection->Exec("ending a session", "DELETE FROM sessions WHERE token_hash = $1",
                   {crypto::Sha256Hex(token)});
}

std::string PostgresServerStore::IssueProviderToken(Provider provider, std::string_view subject,
                                                    int64_t expiresUnixSeconds) {
  // The key comes from the shared database, so a token issued by one server can be verified by
  // another that uses the same database.
  return server_store::SignProviderToken(SigningKey(), provider, subject, expiresUnixSeconds);
}

std::optional<std::string> PostgresServerStore::VerifyProviderToken(Provider provider, std::string_view token,
                                                                    int64_t nowUnixSeconds) {
  return server_store::ReadProviderToken(SigningKey(), provider, token, nowUnixSeconds);
}

std::optional<ServerStore::DocumentRow> PostgresServerStore::GetDocument(std::string_view collection,
                                                                         std::string_view id) {
  auto connection = Ready().Borrow();
  const auto found = connection->Exec(
      "reading a document", "SELECT json, updated_ms FROM documents WHERE collection = $1 AND id = $2",
      {collection, id});
  if (found.rows() == 0) return std::nullopt;
  return DocumentRow{std::string(collection), std::string(id), found.Text(0, 0), found.Int(0, 1)};
}

std::vector<ServerStore::DocumentRow> PostgresServerStore::ListDocuments(
    std::optional<std::string_view> collection) {
  auto connection = Ready().Borrow();
  constexpr std::string_view operation = "listing documents";
  // The columns have the "C" collation, so the order is by bytes: "Z" (90) comes before "a" (97)
  // whatever the database's locale.
  const auto result =
      collection
          ? connection->Exec(operation,
                             "SELECT collection, id, json, updated_ms FROM documents WHERE collection = $1 "
                             "ORDER BY id",
                             {*collection})
          : connection->Exec(
                operation, "SELECT collection, id, json, updated_ms FROM documents ORDER BY collection, id");
  std::vector<DocumentRow> rows;
  for (int row = 0; row < result.rows(); ++row) {
    rows.push_back({result.Text(row, 0), result.Text(row, 1), result.Text(row, 2), result.Int(row, 3)});
  }
  return rows;
}

void PostgresServerStore::PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                                      int64_t nowUnixMs) {
  auto connection = Ready().Borrow();
  // The insert selects FROM locked, which makes PostgreSQL take the lock before it writes. Both
  // the insert and the update branch return a row, so the version moves on each successful write,
  // even when the JSON is the same as before.
  connection->Exec("writing a document", PUT_DOCUMENT, {collection, id, json, Number(nowUnixMs)});
}

bool PostgresServerStore::DeleteDocument(std::string_view collection, std::string_view id) {
  auto connection = Ready().Borrow();
  // Collection and id form the primary key, so the count is 0 or 1. Deleting a document that is
  // not there gives false and leaves the version as it was.
  return connection->Exec("deleting a document", DELETE_DOCUMENT, {collection, id}).Int(0, 0) > 0;
}

// Reads, changes and writes one document with no other writer in between. The lock is its own
// statement because, at PostgreSQL's default isolation, a statement sees data as of its start: the
// SELECT after the wait sees what the previous holder committed.
void PostgresServerStore::ChangeDocument(
    std::string_view collection, std::string_view id,
    const std::function<std::optional<std::string>(const std::string* current)>& change, int64_t nowUnixMs) {
  auto connection = Ready().Borrow();
  constexpr std::string_view operation = "changing a document";
  Transaction transaction(*connection, operation);
  // The advisory lock covers a document that does not exist yet; the row lock keeps a delete out.
  connection->Exec(operation, "SELECT " DOCUMENT_LOCK, {collection, id});
  const auto found = connection->Exec(
      operation, "SELECT json FROM documents WHERE collection = $1 AND id = $2 FOR UPDATE", {collection, id});
  std::optional<std::string> current;
  if (found.rows() > 0) current = found.Text(0, 0);
  // Gets null when there is no document, which differs from an empty text. It runs with the
  // transaction open and a connection held, so it should be short and must not call the store:
  // another borrow could wait for ever. If it throws, everything is rolled back.
  const auto changed = change(current ? &*current : nullptr);
  // Nothing to write: the rollback releases the locks and the version does not move.
  if (!changed) return;
  // PUT_DOCUMENT asks for the same advisory lock again; the session already holds it, so it is
  // granted at once.
  connection->Exec(operation, PUT_DOCUMENT, {collection, id, *changed, Number(nowUnixMs)});
  transaction.Commit();
}

int64_t PostgresServerStore::DataVersion() {
  auto connection = Ready().Borrow();
  // The sum grows by one with each document write and each delete that removed something. With
  // shards at 3 and 4 and the rest at 0 it is 7, and a write in either makes it 8. Two equal
  // readings mean no document change was committed between them.
  return connection
      ->Exec("reading the data version", "SELECT coalesce(sum(version), 0) FROM document_versions")
      .Int(0, 0);
}

std::map<std::string, std::string> PostgresServerStore::RemoteValues() {
  auto connection = Ready().Borrow();
  return ReadPairs(
      connection->Exec("reading remote values", "SELECT key, value FROM remote_config ORDER BY key"));
}

void PostgresServerStore::SetRemoteValue(std::string_view key, std::string_view value) {
  auto connection = Ready().Borrow();
  // Does not touch document_versions, so DataVersion does not show a changed remote value.
  connection->Exec("writing a remote value",
                   "INSERT INTO remote_config(key, value) VALUES($1, $2) "
                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                   {key, value});
}

void PostgresServerStore::AddAnalyticsEvent(const AnalyticsRow& row) {
  // The lease is a temporary that lives to the end of the whole statement, so the connection stays
  // borrowed while the row is added.
  AddEventRow(
      *Ready().Borrow(), "adding an analytics event",
      "INSERT INTO analytics_events(ts_ms, install_id, name, params_json) VALUES($1::bigint, $2, $3, $4)",
      row);
}

std::vector<ServerStore::AnalyticsRow> PostgresServerStore::AnalyticsEvents() {
  // Ordered by `seq`, the number given on insert, not by the event's own timestamp, so events with
  // equal or late timestamps keep the order in which they were numbered. The rows are copied out
  // before the temporary lease ends.
  return ReadEventRows(Ready().Borrow()->Exec(
      "reading analytics events",
      "SELECT ts_ms, install_id, name, params_json FROM analytics_events ORDER BY seq"));
}

void PostgresServerStore::AddAttributionEvent(const AnalyticsRow& row) {
  AddEventRow(
      *Ready().Borrow(), "adding an attribution event",
      "INSERT INTO attribution_events(ts_ms, install_id, name, params_json) VALUES($1::bigint, $2, $3, $4)",
      row);
}

std::vector<ServerStore::AnalyticsRow> PostgresServerStore::AttributionEvents() {
  return ReadEventRows(Ready().Borrow()->Exec(
      "reading attribution events",
      "SELECT ts_ms, install_id, name, params_json FROM attribution_events ORDER BY seq"));
}

void PostgresServerStore::SetUserProperty(std::string_view installId, std::string_view name,
                                          const std::optional<std::string>& value) {
  auto connection = Ready().Borrow();
  constexpr std::string_view operation = "writing a user property";
  // No value removes the property; an empty text is a value and is stored.
  if (!value) {
    connection->Exec(operation, "DELETE FROM user_properties WHERE install_id = $1 AND name = $2",
                     {installId, name});
    return;
  }
  connection->Exec(operation,
                   "INSERT INTO user_properties(install_id, name, value) VALUES($1, $2, $3) "
                   "ON CONFLICT (install_id, name) DO UPDATE SET value = excluded.value",
                   {installId, name, *value});
}

std::map<std::string, std::string> PostgresServerStore::UserProperties(std::string_view installId) {
  auto connection = Ready().Borrow();
  return ReadPairs(connection->Exec(
      "reading user properties",
      "SELECT name, value FROM user_properties WHERE install_id = $1 ORDER BY name", {installId}));
}

void PostgresServerStore::AddCrashReport(const CrashRow& row) {
  auto connection = Ready().Borrow();
  connection->Exec("adding a crash report",
                   "INSERT INTO crash_reports(ts_ms, fatal, type, message, stack, install_id, user_id, "
                   "custom_keys_json, log) VALUES($1::bigint, $2::boolean, $3, $4, $5, $6, $7, $8, $9)",
                   {Number(row.timestampUnixMs), row.fatal ? "true" : "false", row.type, row.message,
                    row.stack, row.installId, row.userId, row.customKeysJson, row.log});
}

std::vector<ServerStore::CrashRow> PostgresServerStore::CrashReports() {
  auto connection = Ready().Borrow();
  const auto result = connection->Exec("reading crash reports",
                                       "SELECT ts_ms, fatal, type, message, stack, install_id, user_id, "
                                       "custom_keys_json, log FROM crash_reports "
                                       "ORDER BY seq");
  std::vector<CrashRow> rows;
  for (int row = 0; row < result.rows(); ++row) {
    // The columns are matched to the fields of CrashRow by position, so the SELECT list, these
    // indexes and the struct must keep the same order.
    rows.push_back({result.Int(row, 0), result.Flag(row, 1), result.Text(row, 2), result.Text(row, 3),
                    result.Text(row, 4), result.Text(row, 5), result.Text(row, 6), result.Text(row, 7),
                    result.Text(row, 8)});
  }
  return rows;
}

void PostgresServerStore::AddInstallation(std::string_view installId, int64_t nowUnixMs) {
  auto connection = Ready().Borrow();
  // Adding the same installation again is no error and keeps the first created_ms.
  connection->Exec(
      "adding an installation",
      "INSERT INTO installations(install_id, created_ms) VALUES($1, $2::bigint) ON CONFLICT DO NOTHING",
      {installId, Number(nowUnixMs)});
}

void PostgresServerStore::DeleteInstallation(std::string_view installId) {
  auto connection = Ready().Borrow();
  // Deleting an installation that is not there succeeds quietly, unlike DeleteUser, which throws
  // NotFound.
  connection->Exec("deleting an installation", "DELETE FROM installations WHERE install_id = $1",
                   {installId});
}

bool PostgresServerStore::HasInstallation(std::string_view installId) {
  auto connection = Ready().Borrow();
  return connection
             ->Exec("reading an installation", "SELECT 1 FROM installations WHERE install_id = $1",
                    {installId})
             .rows() > 0;
}

}  // namespace platform::cloud
