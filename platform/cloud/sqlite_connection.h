#pragma once
// A connection to one SQLite database file: the only door to SQLite in the game. Statements are
// always prepared, and every value that comes from outside reaches them as a bound parameter, never
// as SQL text. SQLite's failures become CloudExceptions: a lock held too long by another instance is
// Busy, a damaged file DataLoss, a file that cannot be opened or written Unavailable.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::cloud {

class CloudException;
class SqliteConnection;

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
  SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement, bool reusable)
      : connection_(&connection), statement_(statement), reusable_(reusable) {}
  void Release() noexcept;

  SqliteConnection* connection_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  // Its text is all of the text it was prepared from, so that Prepare finds it again.
  bool reusable_ = false;
};

class SqliteConnection {
 public:
  // Opens the file, creating it and its folder when missing. Waits at most `busyTimeout` for a lock
  // another connection holds before a statement fails as Busy.
  SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  // A statement of the same text prepared before and done with is reused, reset and unbound.
  SqliteStatement Prepare(std::string_view sql);
  // Prepares and runs a statement without parameters or rows (schema, pragmas, transactions).
  void Execute(std::string_view sql);
  // Turns the file over to the write-ahead log at synchronous NORMAL. A commit then appends to the log
  // without a flush and survives a killed game (only a power cut may drop the last commits); only the
  // checkpoints that move the log into the file flush (SQLite's automatic ones, and the last close).
  // A new, empty file switches without a flush: there is nothing in it to keep yet.
  void UseWriteAheadLog();
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int64_t Changes() const;
  // Changes when another connection commits to the file (not for this connection's own commits).
  int64_t DataVersion();
  // What PRAGMA quick_check finds wrong with the file, one line each (at most `limit` problems);
  // empty when the file is sound. A file too damaged to be checked gives its error as the one line.
  std::vector<std::string> QuickCheck(int limit);

  // Called with the DataLoss error, before it is thrown, whenever a statement of this connection
  // meets a damaged file: whoever owns the connection learns of it even when a caller swallows it.
  void OnDataLoss(std::function<void(const CloudException&)> handler) { onDataLoss_ = std::move(handler); }

 private:
  friend class SqliteStatement;
  [[noreturn]] void Fail(int rc);
  void Check(int rc);
  // Keeps a finished statement for the next Prepare of its text.
  void Recycle(sqlite3_stmt* statement) noexcept;

  sqlite3* db_ = nullptr;
  // The store's statements are constants, so this holds one or two of each text.
  std::map<std::string, std::vector<sqlite3_stmt*>, std::less<>> idle_;
  std::chrono::milliseconds busyTimeout_{0};
  std::function<void(const CloudException&)> onDataLoss_;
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
