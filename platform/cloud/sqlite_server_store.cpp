/*
 * Keeps accounts, sessions, documents, remote values, events, crash reports and installations in
 * one SQLite file. Apart from Check, database calls go through Connection, which collects an
 * opening begun by OpenInBackground or opens the file itself, then keeps the result.
 * OpenConnection builds everything in local objects, so it can run on a worker thread while the
 * members are only set by the calling thread. Once damage is noted, Connection throws that same
 * error to later callers. Changes that depend on an earlier read, or that touch several tables,
 * run inside a SqliteTransaction.
 */
#include "platform/cloud/sqlite_server_store.h"

#include <system_error>
#include <utility>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/server_store_shared.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/cloud/token_crypto.h"
#include "platform/engine/debug.h"

namespace platform::cloud {
namespace {

using server_store::SESSION_TOKEN_LENGTH;
using server_store::SIGNING_KEY_BYTES;
using server_store::SIGNING_KEY_NAME;
using server_store::UID_LENGTH;

// Problems quick_check reports before it stops: enough to tell where the damage lies.
constexpr int CHECK_LIMIT = 20;

// Named on its own because both the full schema and UpgradeSchema run it, so new and upgraded
// files get the same table.
constexpr std::string_view ATTRIBUTION_EVENTS_TABLE =
    "CREATE TABLE IF NOT EXISTS attribution_events(ts_ms INTEGER NOT NULL, install_id TEXT NOT NULL, "
    "name TEXT NOT NULL, params_json TEXT NOT NULL)";

// Constant statements only: every value reaches SQL as a bound parameter.
constexpr std::string_view SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS users(uid TEXT PRIMARY KEY, provider TEXT NOT NULL, provider_subject TEXT, "
    "anonymous INTEGER NOT NULL, created INTEGER NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS users_by_subject ON users(provider, provider_subject) "
    "WHERE provider_subject IS NOT NULL",
    "CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, created_ms INTEGER "
    "NOT NULL)",
    "CREATE TABLE IF NOT EXISTS documents(collection TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL, "
    "updated_ms INTEGER NOT NULL, PRIMARY KEY(collection, id))",
    "CREATE TABLE IF NOT EXISTS remote_config(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS analytics_events(ts_ms INTEGER NOT NULL, install_id TEXT NOT NULL, "
    "name TEXT NOT NULL, params_json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_properties(install_id TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT "
    "NULL, "
    "PRIMARY KEY(install_id, name))",
    "CREATE TABLE IF NOT EXISTS crash_reports(ts_ms INTEGER NOT NULL, fatal INTEGER NOT NULL, type TEXT NOT "
    "NULL, "
    "message TEXT NOT NULL, stack TEXT NOT NULL, install_id TEXT NOT NULL, user_id TEXT NOT NULL, "
    "custom_keys_json TEXT NOT NULL, log TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS installations(install_id TEXT PRIMARY KEY, created_ms INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS server_keys(name TEXT PRIMARY KEY, value BLOB NOT NULL)",
    ATTRIBUTION_EVENTS_TABLE,
};

// Reads columns by position: uid, provider, provider_subject, anonymous, created. Each SELECT
// whose rows come here must list them in that order.
SqliteServerStore::UserRow ReadUser(const SqliteStatement& row) {
  SqliteServerStore::UserRow user;
  user.uid = row.ColumnText(0);
  // A provider name this build cannot parse reads as Anonymous. The anonymous flag comes from its
  // own column and does not follow from this.
  user.provider = EnumParse<Provider>(row.ColumnText(1)).value_or(Provider::Anonymous);
  // An anonymous user's subject is NULL in the table and becomes an empty string here.
  user.providerSubject = row.ColumnText(2);
  user.anonymous = row.ColumnInt(3) != 0;
  user.createdUnixSeconds = row.ColumnInt(4);
  return user;
}

// The row is copied out before the statement goes back to the connection, so the result does not
// depend on it. The uid is the primary key, so one step is enough.
std::optional<SqliteServerStore::UserRow> QueryUser(SqliteConnection& connection, std::string_view uid) {
  auto statement = connection.Prepare(
      "SELECT uid, provider, provider_subject, anonymous, created FROM users WHERE uid = ?");
  statement.BindText(1, uid);
  if (!statement.Step()) return std::nullopt;
  return ReadUser(statement);
}

// The unique index users_by_subject allows at most one row for a pair. Anonymous users are never
// found this way, because their subject is NULL and NULL equals nothing in SQL.
std::optional<SqliteServerStore::UserRow> QueryUserBySubject(SqliteConnection& connection, Provider provider,
                                                             std::string_view subject) {
  auto statement = connection.Prepare(
      "SELECT uid, provider, provider_subject, anonymous, created FROM users "
      "WHERE provider = ? AND provider_subject = ?");
  statement.BindText(1, EnumName(provider)).BindText(2, subject);
  if (!statement.Step()) return std::nullopt;
  return ReadUser(statement);
}

// Serves both event tables, so their INSERTs must name the columns in the same order. Taking the
// statement by value returns it to the connection when the insert is done.
void InsertEventRow(SqliteStatement statement, const SqliteServerStore::AnalyticsRow& row) {
  statement.BindInt(1, row.timestampUnixMs)
      .BindText(2, row.installId)
      .BindText(3, row.name)
      .BindText(4, row.parametersJson)
      .Run();
}

// The counterpart of InsertEventRow: parameter 1 there is column 0 here, and so on through the
// four fields.
std::vector<SqliteServerStore::AnalyticsRow> ReadEventRows(SqliteStatement statement) {
  std::vector<SqliteServerStore::AnalyticsRow> rows;
  while (statement.Step()) {
    rows.push_back(
        {statement.ColumnInt(0), statement.ColumnText(1), statement.ColumnText(2), statement.ColumnText(3)});
  }
  return rows;
}

// emplace would keep the first of two equal keys, but the tables' primary keys rule out duplicates
// in the queries used here.
std::map<std::string, std::string> ReadPairs(SqliteStatement statement) {
  std::map<std::string, std::string> pairs;
  while (statement.Step()) pairs.emplace(statement.ColumnText(0), statement.ColumnText(1));
  return pairs;
}

}  // namespace

SqliteServerStore::SqliteServerStore(Options options) : options_(std::move(options)) {}

SqliteServerStore::~SqliteServerStore() = default;

// Forces the opening now, so that its failure reaches this caller and not some later call.
void SqliteServerStore::Open() {
  Connection();
}

std::vector<std::string> SqliteServerStore::Check() {
  // A connection of its own, so the check works even after damage was noted, when Connection only
  // throws. It neither changes the journal mode nor creates tables, and what it finds is returned
  // without marking the store as damaged. A missing file is created empty and passes.
  SqliteConnection connection(options_.file, options_.busyTimeout);
  return connection.QuickCheck(CHECK_LIMIT);
}

// Only the first damage counts, so the owner's handler is called at most once per store. The error
// is kept before the handler runs: a handler that calls back into the store gets the exception and
// does not start this again.
void SqliteServerStore::NoteDataLoss(const CloudException& error) {
  if (damage_) return;
  damage_ = std::make_unique<CloudException>(error);
  if (options_.onDataLoss) options_.onDataLoss(error);
}

void SqliteServerStore::OpenInBackground() {
  // Repeated calls do nothing while an opening is waiting to be collected, once the connection is
  // there, or after damage.
  if (damage_ || connection_ || opening_.valid()) return;
  try {
    // The calls after the opening hash and sign with OpenSSL, whose own set-up takes as long as making
    // a new database: a worker of its own takes it, so that the first call waits for neither. Should
    // it fail, the call that needs it reports that.
    warming_ = std::async(std::launch::async, [] {
      try {
        crypto::WarmUp();
      } catch (const std::exception&) {
      }
    });
  } catch (const std::system_error&) {
    // No thread to spare: the first call that hashes pays for it.
  }
  try {
    // The future is kept in a member, like warming_, because a future from std::async waits in its
    // destructor: a local one would hold up this call until the worker was done. An exception from
    // the opening is stored in it and comes out in Connection.
    opening_ = std::async(std::launch::async, [this] { return OpenConnection(); });
  } catch (const std::system_error&) {
    // No thread to spare: the first call opens the file itself.
  }
}

// Gives the one connection the store works with, opening it when needed. The members are read and
// set without a lock here, so calls must not overlap. The reference is good for as long as the
// store keeps the connection.
SqliteConnection& SqliteServerStore::Connection() {
  if (damage_) throw *damage_;
  if (connection_) return *connection_;
  Opened opened;
  // get waits for a worker still at it and rethrows its error. It also leaves opening_ without a
  // result, so after a failure the next call takes the other branch and opens the file on its own
  // thread.
  try {
    // A failed opening is tried afresh by the next call.
    opened = opening_.valid() ? opening_.get() : OpenConnection();
  } catch (const CloudException& error) {
    // The connection's handler is not attached during the opening, so damage found there has to be
    // noted by hand.
    if (error.code() == ErrorCode::DataLoss) NoteDataLoss(error);
    throw;
  }
  // The opening may have run on a worker, which leaves the seed's problem as text; it is logged
  // here, on the calling thread. A bad seed does not stop the store from opening.
  if (!opened.seedProblem.empty()) Debug::LogError(opened.seedProblem);
  opened.connection->OnDataLoss([this](const CloudException& error) { NoteDataLoss(error); });
  // Stored last, so a connection is seen by later calls only when it is fully set up.
  connection_ = std::move(opened.connection);
  return *connection_;
}

// Opens the file and brings it to the current schema. It reads only the options and hands
// everything back in its result, which is what lets it run on a worker. If any step throws, the
// local connection closes again and nothing half open reaches the store.
SqliteServerStore::Opened SqliteServerStore::OpenConnection() const {
  Opened opened;
  auto connection = std::make_unique<SqliteConnection>(options_.file, options_.busyTimeout);
  // Write-ahead logging lets one instance read while another writes, and commits without flushing.
  connection->UseWriteAheadLog();
  {
    auto version = connection->Prepare("PRAGMA user_version");
    const int64_t schema = version.Step() ? version.ColumnInt(0) : 0;
    // Checked before any table is touched: with SCHEMA_VERSION at 2, a file marked 3 is turned
    // away, since this build cannot know its layout.
    if (schema > SCHEMA_VERSION) {
      throw CloudException(ErrorCode::Unavailable, "the cloud database was made by a newer build (schema " +
                                                       std::to_string(schema) + ")");
    }
  }
  // A damaged page elsewhere in the file would otherwise go unnoticed until a call reads it, after
  // other calls had written around it.
  if (const auto problems = connection->QuickCheck(1); !problems.empty()) {
    // SQLite may put a heading line before the problem, so the last line is the one that describes
    // it.
    throw CloudException(ErrorCode::DataLoss, "the cloud database file is damaged (" + problems.back() + ")");
  }
  // Two instances may find the file new at once: the transaction lets one of them make it.
  SqliteTransaction transaction(*connection);
  // Read again now that the write lock is held, as the first answer may be out of date. If two
  // instances both saw 0, the first creates the schema and commits version 2; the second then
  // reads 2 here and skips both branches.
  int64_t schema = 0;
  {
    auto version = connection->Prepare("PRAGMA user_version");
    schema = version.Step() ? version.ColumnInt(0) : 0;
  }
  // SQLite gives a new file user_version 0, so 0 stands for "nothing made yet".
  if (schema == 0) {
    CreateSchema(*connection);
    Seed(*connection, opened.seedProblem);
  } else if (schema < SCHEMA_VERSION) {
    UpgradeSchema(*connection, schema);
  }
  // Tables, signing key, seed and version become visible together. A failure before this point
  // undoes them all, and the next opening starts from the old version again.
  transaction.Commit();
  // Moving the pointer leaves the connection object where it is, so the transaction's reference to
  // it stays valid until the function ends.
  opened.connection = std::move(connection);
  return opened;
}

// Must run inside the caller's transaction, so that no other instance sees tables without the key
// or the version.
void SqliteServerStore::CreateSchema(SqliteConnection& connection) {
  for (std::string_view statement : SCHEMA) connection.Execute(statement);
  // The key is made once for the life of the file. OR IGNORE keeps one that is already there,
  // because a new key would make every token signed with the old one fail.
  const auto key = crypto::RandomBytes(SIGNING_KEY_BYTES);
  connection.Prepare("INSERT OR IGNORE INTO server_keys(name, value) VALUES(?, ?)")
      .BindText(1, SIGNING_KEY_NAME)
      .BindBlob(2, key)
      .Run();
  // The pragma takes no parameters; the version is a constant of this build.
  connection.Execute("PRAGMA user_version = 2");
  static_assert(SCHEMA_VERSION == 2, "update the user_version pragmas with the schema");
}

// Adds what files older than this build lack: a version 1 file gets the attribution table and
// becomes version 2. It does not seed, so the remote values already in the file stay as they are.
void SqliteServerStore::UpgradeSchema(SqliteConnection& connection, int64_t fromVersion) {
  if (fromVersion < 2) connection.Execute(ATTRIBUTION_EVENTS_TABLE);
  connection.Execute("PRAGMA user_version = 2");
}

// Runs only for a new file, so values set later with SetRemoteValue are not overwritten at the
// next start.
void SqliteServerStore::Seed(SqliteConnection& connection, std::string& problem) const {
  const auto values = server_store::ReadRemoteValuesSeed(options_.seedFile, problem);
  // An unreadable seed leaves its reason in problem and the table empty. A missing seed file gives
  // an empty map, and the loop below does nothing.
  if (!values) return;
  for (const auto& [key, value] : *values) {
    connection.Prepare("INSERT OR REPLACE INTO remote_config(key, value) VALUES(?, ?)")
        .BindText(1, key)
        .BindText(2, value)
        .Run();
  }
}

// Reads the key from the database once and then answers from memory, without going through
// Connection again.
const std::vector<uint8_t>& SqliteServerStore::SigningKey() {
  if (!signingKey_.empty()) return signingKey_;
  auto statement = Connection().Prepare("SELECT value FROM server_keys WHERE name = ?");
  statement.BindText(1, SIGNING_KEY_NAME);
  // CreateSchema writes the key in the same transaction as the tables, so a file without it has
  // lost data.
  if (!statement.Step())
    throw CloudException(ErrorCode::DataLoss, "the cloud database has lost its signing key");
  signingKey_ = statement.ColumnBlob(0);
  if (signingKey_.size() != SIGNING_KEY_BYTES) {
    // Emptied again because the test at the top takes any non-empty key as good; the next call
    // would otherwise return the damaged one.
    signingKey_.clear();
    throw CloudException(ErrorCode::DataLoss, "the cloud database's signing key is damaged");
  }
  return signingKey_;
}

// Takes the connection from its caller so that it joins a transaction the caller has open. The
// returned row is built from the values written, not read back. Should a uid or subject already be
// taken, the table's constraints make the insert throw.
SqliteServerStore::UserRow SqliteServerStore::InsertUser(SqliteConnection& connection, Provider provider,
                                                         std::string_view subject, int64_t nowUnixSeconds) {
  UserRow user;
  user.uid = crypto::RandomAlphanumeric(UID_LENGTH);
  user.provider = provider;
  user.providerSubject = std::string(subject);
  user.anonymous = provider == Provider::Anonymous;
  user.createdUnixSeconds = nowUnixSeconds;
  auto statement = connection.Prepare(
      "INSERT INTO users(uid, provider, provider_subject, anonymous, created) VALUES(?, ?, ?, ?, ?)");
  statement.BindText(1, user.uid).BindText(2, EnumName(provider));
  // NULL keeps the row out of the unique index on provider and subject, which skips NULLs. With an
  // empty string there, the second anonymous user would clash with the first.
  if (user.anonymous) {
    statement.BindNull(3);
  } else {
    statement.BindText(3, subject);
  }
  statement.BindInt(4, user.anonymous ? 1 : 0).BindInt(5, nowUnixSeconds).Run();
  return user;
}

// A single INSERT is atomic by itself, so it needs no transaction around it.
SqliteServerStore::UserRow SqliteServerStore::CreateAnonymousUser(int64_t nowUnixSeconds) {
  return InsertUser(Connection(), Provider::Anonymous, {}, nowUnixSeconds);
}

SqliteServerStore::UserRow SqliteServerStore::SignInWithSubject(Provider provider, std::string_view subject,
                                                                int64_t nowUnixSeconds) {
  auto& connection = Connection();
  // The write lock is taken before the lookup. Otherwise two instances signing in the same new
  // subject could both find nobody, and the second insert would break the unique index.
  SqliteTransaction transaction(connection);
  auto user = QueryUserBySubject(connection, provider, subject);
  // A known subject gets its stored row back unchanged; the time given matters only for a new
  // user.
  if (!user) user = InsertUser(connection, provider, subject, nowUnixSeconds);
  transaction.Commit();
  return *user;
}

// Turns an anonymous account into one with a provider. The row is updated in place, so the uid,
// and with it the user's sessions, stays valid. Each refusal throws before the update, and the
// transaction's destructor then releases the lock.
SqliteServerStore::UserRow SqliteServerStore::LinkSubject(std::string_view uid, Provider provider,
                                                          std::string_view subject) {
  auto& connection = Connection();
  SqliteTransaction transaction(connection);
  auto user = QueryUser(connection, uid);
  if (!user) throw CloudException(ErrorCode::NotFound, "the signed-in user no longer exists");
  if (!user->anonymous)
    throw CloudException(ErrorCode::AlreadyExists, "the account already has a sign-in provider");
  // The unique index would refuse a second owner too, but that failure would arrive as an Internal
  // error; asking first gives the caller AlreadyExists.
  if (auto owner = QueryUserBySubject(connection, provider, subject); owner && owner->uid != uid) {
    throw CloudException(ErrorCode::AlreadyExists, "the credential already belongs to another account");
  }
  connection.Prepare("UPDATE users SET provider = ?, provider_subject = ?, anonymous = 0 WHERE uid = ?")
      .BindText(1, EnumName(provider))
      .BindText(2, subject)
      .BindText(3, uid)
      .Run();
  transaction.Commit();
  // Brings the row read earlier in line with the update, which saves a second query.
  user->provider = provider;
  user->providerSubject = std::string(subject);
  user->anonymous = false;
  return *user;
}

std::optional<SqliteServerStore::UserRow> SqliteServerStore::FindUser(std::string_view uid) {
  return QueryUser(Connection(), uid);
}

// Creation times are whole seconds, so users made in the same second are ordered by uid, which
// keeps the list stable.
std::vector<SqliteServerStore::UserRow> SqliteServerStore::ListUsers() {
  auto statement = Connection().Prepare(
      "SELECT uid, provider, provider_subject, anonymous, created FROM users ORDER BY created, uid");
  std::vector<UserRow> users;
  while (statement.Step()) users.push_back(ReadUser(statement));
  return users;
}

// Removes the account and its sessions together; rows in the other tables are left alone.
void SqliteServerStore::DeleteUser(std::string_view uid) {
  auto& connection = Connection();
  SqliteTransaction transaction(connection);
  connection.Prepare("DELETE FROM sessions WHERE uid = ?").BindText(1, uid).Run();
  connection.Prepare("DELETE FROM users WHERE uid = ?").BindText(1, uid).Run();
  // Changes speaks of the latest statement only, so the delete from users has to come last. With
  // no such user the throw also rolls back the session deletes.
  if (connection.Changes() == 0) throw CloudException(ErrorCode::NotFound, "no such user");
  transaction.Commit();
}

// Only the token's SHA-256 hash is stored, so the returned text is the one copy and cannot be
// recovered from the database. The sessions table has no foreign key: passing the uid of an
// existing user is up to the caller.
std::string SqliteServerStore::CreateSession(std::string_view uid, int64_t nowUnixMs) {
  std::string token = crypto::RandomAlphanumeric(SESSION_TOKEN_LENGTH);
  Connection()
      .Prepare("INSERT INTO sessions(token_hash, uid, created_ms) VALUES(?, ?, ?)")
      .BindText(1, crypto::Sha256Hex(token))
      .BindText(2, uid)
      .BindInt(3, nowUnixMs)
      .Run();
  return token;
}

std::optional<std::string> SqliteServerStore::FindSessionUser(std::string_view token) {
  // An empty token cannot belong to a session, so it is answered without opening the database.
  if (token.empty()) return std::nullopt;
  auto statement = Connection().Prepare("SELECT uid FROM sessions WHERE token_hash = ?");
  // Hashed the same way as in CreateSession, since the table holds nothing else to compare with.
  statement.BindText(1, crypto::Sha256Hex(token));
  if (!statement.Step()) return std::nullopt;
  return statement.ColumnText(0);
}

// A token that matches no session deletes nothing and is not an error.
void SqliteServerStore::DeleteSession(std::string_view token) {
  Connection()
      .Prepare("DELETE FROM sessions WHERE token_hash = ?")
      .BindText(1, crypto::Sha256Hex(token))
      .Run();
}

// Nothing is stored for the token. The key in the file is what ties it to this database, so
// another instance using the same file can verify it.
std::string SqliteServerStore::IssueProviderToken(Provider provider, std::string_view subject,
                                                  int64_t expiresUnixSeconds) {
  return server_store::SignProviderToken(SigningKey(), provider, subject, expiresUnixSeconds);
}

// Needs the same key that signed the token. An empty result means it was refused, while a missing
// or damaged key throws.
std::optional<std::string> SqliteServerStore::VerifyProviderToken(Provider provider, std::string_view token,
                                                                  int64_t nowUnixSeconds) {
  return server_store::ReadProviderToken(SigningKey(), provider, token, nowUnixSeconds);
}

std::optional<SqliteServerStore::DocumentRow> SqliteServerStore::GetDocument(std::string_view collection,
                                                                             std::string_view id) {
  auto statement =
      Connection().Prepare("SELECT json, updated_ms FROM documents WHERE collection = ? AND id = ?");
  statement.BindText(1, collection).BindText(2, id);
  if (!statement.Step()) return std::nullopt;
  // The collection and id are the ones asked for, so the query fetches only the other two columns.
  return DocumentRow{std::string(collection), std::string(id), statement.ColumnText(0),
                     statement.ColumnInt(1)};
}

std::vector<SqliteServerStore::DocumentRow> SqliteServerStore::ListDocuments(
    std::optional<std::string_view> collection) {
  // Two constant texts, so that the filter never has to be pasted into the SQL and each text can
  // be reused by Prepare.
  auto statement =
      collection
          ? Connection().Prepare(
                "SELECT collection, id, json, updated_ms FROM documents WHERE collection = ? ORDER BY id")
          : Connection().Prepare(
                "SELECT collection, id, json, updated_ms FROM documents ORDER BY collection, id");
  // The text without a filter has no parameter, and binding one there would fail.
  if (collection) statement.BindText(1, *collection);
  std::vector<DocumentRow> rows;
  while (statement.Step()) {
    rows.push_back(
        {statement.ColumnText(0), statement.ColumnText(1), statement.ColumnText(2), statement.ColumnInt(3)});
  }
  return rows;
}

// Creates or overwrites in one statement, so there is no gap between looking and writing. It opens
// no transaction of its own, which lets ChangeDocument call it inside one.
void SqliteServerStore::PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                                    int64_t nowUnixMs) {
  Connection()
      .Prepare(
          "INSERT INTO documents(collection, id, json, updated_ms) VALUES(?, ?, ?, ?) "
          "ON CONFLICT(collection, id) DO UPDATE SET json = excluded.json, updated_ms = excluded.updated_ms")
      .BindText(1, collection)
      .BindText(2, id)
      .BindText(3, json)
      .BindInt(4, nowUnixMs)
      .Run();
}

bool SqliteServerStore::DeleteDocument(std::string_view collection, std::string_view id) {
  auto& connection = Connection();
  connection.Prepare("DELETE FROM documents WHERE collection = ? AND id = ?")
      .BindText(1, collection)
      .BindText(2, id)
      .Run();
  // Read straight after the DELETE it reports on; false means there was no such document.
  return connection.Changes() > 0;
}

// A read-modify-write that other instances cannot get in between. The callback runs while the
// write lock is held, so it should be quick, and it must not call a method that begins a
// transaction, as SQLite does not nest them.
void SqliteServerStore::ChangeDocument(
    std::string_view collection, std::string_view id,
    const std::function<std::optional<std::string>(const std::string* current)>& change, int64_t nowUnixMs) {
  auto& connection = Connection();
  SqliteTransaction transaction(connection);
  // GetDocument and PutDocument use the same connection, so both take part in this transaction.
  auto current = GetDocument(collection, id);
  // A null pointer means there is no document, which differs from one whose text is empty.
  auto changed = change(current ? &current->json : nullptr);
  // No new text means no change: leaving without Commit rolls back a transaction that has written
  // nothing. The same happens when the callback throws.
  if (!changed) return;
  PutDocument(collection, id, *changed, nowUnixMs);
  transaction.Commit();
}

// The number means something only next to an earlier one from this store: a difference says that
// another connection has committed and that rows read before may be out of date.
int64_t SqliteServerStore::DataVersion() {
  return Connection().DataVersion();
}

std::map<std::string, std::string> SqliteServerStore::RemoteValues() {
  return ReadPairs(Connection().Prepare("SELECT key, value FROM remote_config ORDER BY key"));
}

// The key is the primary key, so OR REPLACE swaps the old value for the new and leaves one row per
// key.
void SqliteServerStore::SetRemoteValue(std::string_view key, std::string_view value) {
  Connection()
      .Prepare("INSERT OR REPLACE INTO remote_config(key, value) VALUES(?, ?)")
      .BindText(1, key)
      .BindText(2, value)
      .Run();
}

void SqliteServerStore::AddAnalyticsEvent(const AnalyticsRow& row) {
  InsertEventRow(Connection().Prepare(
                     "INSERT INTO analytics_events(ts_ms, install_id, name, params_json) VALUES(?, ?, ?, ?)"),
                 row);
}

// Ordered by rowid, the order of insertion, and not by ts_ms, which comes from the caller and may
// repeat or step back.
std::vector<SqliteServerStore::AnalyticsRow> SqliteServerStore::AnalyticsEvents() {
  return ReadEventRows(Connection().Prepare(
      "SELECT ts_ms, install_id, name, params_json FROM analytics_events ORDER BY rowid"));
}

// Same row shape as an analytics event but a table of its own, so neither list shows the other's
// events.
void SqliteServerStore::AddAttributionEvent(const AnalyticsRow& row) {
  InsertEventRow(
      Connection().Prepare(
          "INSERT INTO attribution_events(ts_ms, install_id, name, params_json) VALUES(?, ?, ?, ?)"),
      row);
}

std::vector<SqliteServerStore::AnalyticsRow> SqliteServerStore::AttributionEvents() {
  return ReadEventRows(Connection().Prepare(
      "SELECT ts_ms, install_id, name, params_json FROM attribution_events ORDER BY rowid"));
}

void SqliteServerStore::SetUserProperty(std::string_view installId, std::string_view name,
                                        const std::optional<std::string>& value) {
  // No value removes the property, while an empty string is a value and is stored. Removing one
  // that is not there does nothing.
  if (!value) {
    Connection()
        .Prepare("DELETE FROM user_properties WHERE install_id = ? AND name = ?")
        .BindText(1, installId)
        .BindText(2, name)
        .Run();
    return;
  }
  Connection()
      .Prepare("INSERT OR REPLACE INTO user_properties(install_id, name, value) VALUES(?, ?, ?)")
      .BindText(1, installId)
      .BindText(2, name)
      .BindText(3, *value)
      .Run();
}

std::map<std::string, std::string> SqliteServerStore::UserProperties(std::string_view installId) {
  auto statement =
      Connection().Prepare("SELECT name, value FROM user_properties WHERE install_id = ? ORDER BY name");
  statement.BindText(1, installId);
  // ReadPairs takes ownership and hands the statement back when done; the moved-from local is then
  // empty.
  return ReadPairs(std::move(statement));
}

// The nine binds follow the column list. CrashReports selects the same order counting from 0, so
// parameter 2 here, the fatal flag, is column 1 there. A new column has to be added to both.
void SqliteServerStore::AddCrashReport(const CrashRow& row) {
  Connection()
      .Prepare(
          "INSERT INTO crash_reports(ts_ms, fatal, type, message, stack, install_id, user_id, "
          "custom_keys_json, log) "
          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .BindInt(1, row.timestampUnixMs)
      .BindInt(2, row.fatal ? 1 : 0)
      .BindText(3, row.type)
      .BindText(4, row.message)
      .BindText(5, row.stack)
      .BindText(6, row.installId)
      .BindText(7, row.userId)
      .BindText(8, row.customKeysJson)
      .BindText(9, row.log)
      .Run();
}

std::vector<SqliteServerStore::CrashRow> SqliteServerStore::CrashReports() {
  auto statement = Connection().Prepare(
      "SELECT ts_ms, fatal, type, message, stack, install_id, user_id, custom_keys_json, log FROM "
      "crash_reports "
      "ORDER BY rowid");
  std::vector<CrashRow> rows;
  while (statement.Step()) {
    // The values fill CrashRow by position, so this order also has to match the order of its
    // fields.
    rows.push_back({statement.ColumnInt(0), statement.ColumnInt(1) != 0, statement.ColumnText(2),
                    statement.ColumnText(3), statement.ColumnText(4), statement.ColumnText(5),
                    statement.ColumnText(6), statement.ColumnText(7), statement.ColumnText(8)});
  }
  return rows;
}

// OR IGNORE leaves an existing row alone, so repeated calls keep the time of the first one.
void SqliteServerStore::AddInstallation(std::string_view installId, int64_t nowUnixMs) {
  Connection()
      .Prepare("INSERT OR IGNORE INTO installations(install_id, created_ms) VALUES(?, ?)")
      .BindText(1, installId)
      .BindInt(2, nowUnixMs)
      .Run();
}

// An unknown id is not an error, so this may be called twice.
void SqliteServerStore::DeleteInstallation(std::string_view installId) {
  Connection().Prepare("DELETE FROM installations WHERE install_id = ?").BindText(1, installId).Run();
}

bool SqliteServerStore::HasInstallation(std::string_view installId) {
  auto statement = Connection().Prepare("SELECT 1 FROM installations WHERE install_id = ?");
  statement.BindText(1, installId);
  // Whether a row came back is the whole answer; its constant column is never read.
  return statement.Step();
}

}  // namespace platform::cloud
