#include "platform/cloud/sqlite_connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <limits>
#include <system_error>
#include <utility>

#include "platform/cloud/cloud_exception.h"

namespace platform::cloud {
namespace {

[[noreturn]] void Fail(sqlite3* db, int rc) {
  const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw CloudException(ErrorCode::Busy,
                           "the cloud database is locked by another instance (" + detail + ")");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      throw CloudException(ErrorCode::DataLoss, "the cloud database file is damaged (" + detail + ")");
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      throw CloudException(ErrorCode::Unavailable, "the cloud database cannot be used (" + detail + ")");
    case SQLITE_TOOBIG:
      throw CloudException(ErrorCode::TooLarge,
                           "a value is too large for the cloud database (" + detail + ")");
    default:
      throw CloudException(ErrorCode::Internal, "cloud database error (" + detail + ")");
  }
}

void Check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK) Fail(db, rc);
}

int Length(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) Fail(nullptr, SQLITE_TOOBIG);
  return static_cast<int>(size);
}

}  // namespace

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    db_ = other.db_;
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view text) {
  Check(db_, sqlite3_bind_text(statement_, index, text.data(), Length(text.size()), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindInt(int index, int64_t value) {
  Check(db_, sqlite3_bind_int64(statement_, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::span<const uint8_t> bytes) {
  Check(db_, sqlite3_bind_blob(statement_, index, bytes.data(), Length(bytes.size()), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  Check(db_, sqlite3_bind_null(statement_, index));
  return *this;
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_, rc);
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::vector<uint8_t> SqliteStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
  if (bytes == nullptr) return {};
  return std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(statement_, column));
}

bool SqliteStatement::ColumnIsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // The database holds sign-in hashes and the server's signing key: a new file is its owner's only.
  // SQLite gives its journal files the same permissions.
  if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3* failed = std::exchange(db_, nullptr);
    try {
      Fail(failed, rc);
    } catch (...) {
      sqlite3_close(failed);
      throw;
    }
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close(db_);
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  Check(db_, sqlite3_prepare_v2(db_, sql.data(), Length(sql.size()), &statement, nullptr));
  return SqliteStatement(db_, statement);
}

void SqliteConnection::Execute(std::string_view sql) {
  Prepare(sql).Run();
}

int64_t SqliteConnection::Changes() const {
  return sqlite3_changes64(db_);
}

int64_t SqliteConnection::DataVersion() {
  auto statement = Prepare("PRAGMA data_version");
  return statement.Step() ? statement.ColumnInt(0) : 0;
}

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
  open_ = false;
}

}  // namespace platform::cloud
