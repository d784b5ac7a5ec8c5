#pragma once
// A connection to one SQLite database file: the only door to SQLite in the game. Statements are
// always prepared, and every value that comes from outside reaches them as a bound parameter, never
// as SQL text. SQLite's failures become CloudExceptions: a lock held too long by another instance is
// Busy, a damaged file DataLoss, a file that cannot be opened or written Unavailable.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::cloud {

class SqliteStatement {
 public:
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  // Parameters are numbered from 1, in the order of the ?s of the SQL text.
  SqliteStatement& BindText(int index, std::string_view text);
  SqliteStatement& BindInt(int index, int64_t value);
  SqliteStatement& BindBlob(int index, std::span<const uint8_t> bytes);
  SqliteStatement& BindNull(int index);

  // True while a row is ready; false once the statement has run to its end.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();

  // Columns of the current row, numbered from 0.
  std::string ColumnText(int column) const;
  int64_t ColumnInt(int column) const;
  std::vector<uint8_t> ColumnBlob(int column) const;
  bool ColumnIsNull(int column) const;

 private:
  friend class SqliteConnection;
  SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}

  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
 public:
  // Opens the file, creating it and its folder when missing. Waits at most `busyTimeout` for a lock
  // another connection holds before a statement fails as Busy.
  SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  SqliteStatement Prepare(std::string_view sql);
  // Prepares and runs a statement without parameters or rows (schema, pragmas, transactions).
  void Execute(std::string_view sql);
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int64_t Changes() const;
  // Changes when another connection commits to the file (not for this connection's own commits).
  int64_t DataVersion();

 private:
  sqlite3* db_ = nullptr;
};

// A write transaction, taken at once (BEGIN IMMEDIATE) so that two instances never interleave a
// read-modify-write; rolled back unless committed.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection);
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  ~SqliteTransaction();

  void Commit();

 private:
  SqliteConnection& connection_;
  bool open_ = true;
};

}  // namespace platform::cloud
