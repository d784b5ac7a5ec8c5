/*
 * Puts SQLite's C interface behind owning objects and turns its result codes into CloudExceptions.
 * Prepare hands out a statement, either an idle one of the same text or a newly compiled one; the
 * caller binds, steps and reads it, and its destructor gives it back through Recycle or finalizes
 * it. Codes from preparing, binding and stepping pass through Fail, which tells the data loss
 * handler before throwing. A statement holds a plain pointer to its connection, so it must be gone
 * before the connection is.
 */
#include "platform/cloud/sqlite_connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/cloud/cloud_exception.h"

namespace platform::cloud {
namespace {

// Takes the text from the connection when there is one, and otherwise the general text for the
// code. The message belongs to the connection's latest call, so this has to run before any other
// call on it.
CloudException Error(sqlite3* db, int rc) {
  const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // The low byte is the primary code and the rest is extended detail: SQLITE_BUSY_SNAPSHOT is 517,
  // and 517 & 0xff is 5, which is SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return CloudException(ErrorCode::Busy,
                            "the cloud database is locked by another instance (" + detail + ")");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return CloudException(ErrorCode::DataLoss, "the cloud database file is damaged (" + detail + ")");
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return CloudException(ErrorCode::Unavailable, "the cloud database cannot be used (" + detail + ")");
    case SQLITE_TOOBIG:
      return CloudException(ErrorCode::TooLarge,
                            "a value is too large for the cloud database (" + detail + ")");
    default:
      return CloudException(ErrorCode::Internal, "cloud database error (" + detail + ")");
  }
}

// SQLite's lengths are ints, and a negative one means "read up to the first zero byte", so a size
// that does not fit is refused before it is narrowed.
int Length(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Error(nullptr, SQLITE_TOOBIG);
  return static_cast<int>(size);
}

}  // namespace

// Emptying the source leaves one owner for the statement; the moved-from object's Release then
// does nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(other.connection_),
      statement_(std::exchange(other.statement_, nullptr)),
      reusable_(other.reusable_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this test a self-move would release the statement it is meant to keep.
  if (this != &other) {
    Release();
    connection_ = other.connection_;
    statement_ = std::exchange(other.statement_, nullptr);
    reusable_ = other.reusable_;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  Release();
}

// A recycled statement stays compiled inside the connection, while the others end here.
void SqliteStatement::Release() noexcept {
  if (statement_ == nullptr) return;
  if (reusable_) {
    connection_->Recycle(statement_);
  } else {
    sqlite3_finalize(statement_);
  }
  statement_ = nullptr;
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may be gone by the time
// Step runs.
SqliteStatement& SqliteStatement::BindText(int index, std::string_view text) {
  connection_->Check(
      sqlite3_bind_text(statement_, index, text.data(), Length(text.size()), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindInt(int index, int64_t value) {
  connection_->Check(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::span<const uint8_t> bytes) {
  connection_->Check(
      sqlite3_bind_blob(statement_, index, bytes.data(), Length(bytes.size()), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  connection_->Check(sqlite3_bind_null(statement_, index));
  return *this;
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail never returns, so no value is needed after it.
  connection_->Fail(rc);
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, because fetching may convert the value and the size must
  // be that of the converted form. Using the size keeps zero bytes inside the text. NULL comes out
  // as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::vector<uint8_t> SqliteStatement::ColumnBlob(int column) const {
  // SQLite gives a null pointer for an empty blob as well as for NULL, so both become an empty
  // vector; ColumnIsNull tells them apart.
  const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
  if (bytes == nullptr) return {};
  return std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(statement_, column));
}

bool SqliteStatement::ColumnIsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout)
    : busyTimeout_(busyTimeout) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // The database holds sign-in hashes and the server's signing key: a new file is its owner's only.
  // SQLite gives its journal files the same permissions.
  if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed. The
    // destructor does not run when a constructor throws, so this is done here, with the error
    // built before the close.
    sqlite3* failed = std::exchange(db_, nullptr);
    auto error = Error(failed, rc);
    sqlite3_close(failed);
    throw error;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
}

SqliteConnection::~SqliteConnection() {
  // The idle statements go first: sqlite3_close refuses to close a connection that still has
  // statements.
  for (auto& [sql, statements] : idle_) {
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
  }
  sqlite3_close(db_);
}

void SqliteConnection::Recycle(sqlite3_stmt* statement) noexcept {
  // The reset's code is the last step's failure, already reported.
  sqlite3_reset(statement);
  // A reset keeps the bound values; clearing them stops the next user from inheriting the last
  // one's.
  sqlite3_clear_bindings(statement);
  // Growing the list can run out of memory, and this function may not throw. Dropping the
  // statement only costs compiling it again.
  try {
    idle_[sqlite3_sql(statement)].push_back(statement);
  } catch (...) {
    sqlite3_finalize(statement);
  }
}

void SqliteConnection::Fail(int rc) {
  // Built before the handler runs, since an SQLite call made there could replace the message.
  auto error = Error(db_, rc);
  if (error.code() == ErrorCode::DataLoss && onDataLoss_) onDataLoss_(error);
  throw error;
}

void SqliteConnection::Check(int rc) {
  if (rc != SQLITE_OK) Fail(rc);
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
  // A statement leaves the list while in use, so asking for the same text again meanwhile compiles
  // a second one.
  if (auto found = idle_.find(sql); found != idle_.end() && !found->second.empty()) {
    sqlite3_stmt* statement = found->second.back();
    found->second.pop_back();
    return SqliteStatement(*this, statement, true);
  }
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db_, sql.data(), Length(sql.size()), &statement, nullptr));
  // SQLite keeps only the text of the first statement it compiled. For "A; B" that is "A;", which
  // differs from the text asked for, so the statement is not kept. Text without any statement
  // gives null.
  const bool reusable = statement != nullptr && std::string_view(sqlite3_sql(statement)) == sql;
  return SqliteStatement(*this, statement, reusable);
}

void SqliteConnection::Execute(std::string_view sql) {
  Prepare(sql).Run();
}

void SqliteConnection::UseWriteAheadLog() {
  bool empty = false;
  {
    auto pages = Prepare("PRAGMA page_count");
    // No pages means a new file. The inner block ends the query before the journal mode is
    // changed.
    empty = pages.Step() && pages.ColumnInt(0) == 0;
  }
  Execute(empty ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL");
  // Turning a new file to write-ahead logging needs it alone, and SQLite's busy wait does not cover
  // that: two instances opening a new file at once would give one of them Busy. Wait as for a lock.
  const auto giveUpAt = std::chrono::steady_clock::now() + busyTimeout_;
  while (true) {
    try {
      Execute("PRAGMA journal_mode=WAL");
      break;
    } catch (const CloudException& error) {
      // Only Busy is tried again, every 5 ms until the deadline; other errors leave at once. Even
      // with a timeout of zero there is one attempt.
      if (error.code() != ErrorCode::Busy || std::chrono::steady_clock::now() >= giveUpAt) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Ends the OFF setting a new file was given above, before any real data is written.
  Execute("PRAGMA synchronous=NORMAL");
}

// Other kinds of statement leave the count as it was, so read it straight after the change it is
// meant for.
int64_t SqliteConnection::Changes() const {
  return sqlite3_changes64(db_);
}

int64_t SqliteConnection::DataVersion() {
  auto statement = Prepare("PRAGMA data_version");
  return statement.Step() ? statement.ColumnInt(0) : 0;
}

std::vector<std::string> SqliteConnection::QuickCheck(int limit) {
  std::vector<std::string> problems;
  try {
    // The pragma takes no parameters; the limit is a number of this build's.
    auto statement = Prepare("PRAGMA quick_check(" + std::to_string(limit) + ")");
    while (statement.Step()) {
      std::string row = statement.ColumnText(0);
      if (row == "ok") continue;
      // SQLite heads the first problem with the name of the database on a line of its own.
      for (std::size_t start = 0; start <= row.size();) {
        // Without another line break, end becomes the row's size, and start then passes it, which
        // ends the loop. "heading\nproblem" yields two entries, the heading first.
        const std::size_t end = std::min(row.find('\n', start), row.size());
        if (end > start) problems.push_back(row.substr(start, end - start));
        start = end + 1;
      }
    }
  } catch (const CloudException& error) {
    // A lock or an unreadable disk says nothing about the file's soundness, so such errors go to
    // the caller.
    if (error.code() != ErrorCode::DataLoss) throw;
    problems.push_back(error.what());
  }
  return problems;
}

// If BEGIN fails the constructor throws and the destructor does not run, so nothing is rolled back
// that was never begun.
SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
  connection_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  try {
    connection_.Execute("ROLLBACK");
  } catch (...) {
    // SQLite rolls back by itself after the errors that make ROLLBACK fail.
  }
}

void SqliteTransaction::Commit() {
  connection_.Execute("COMMIT");
  // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
  open_ = false;
}

}  // namespace platform::cloud
