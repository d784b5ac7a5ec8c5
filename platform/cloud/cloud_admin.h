#pragma once
// The operators' way into the backend's database, past the client rules: remote values, documents,
// users, analytics and admin commands. The hollin-cloud tool and tests use it; the game never does.
// Calls are synchronous and throw CloudException.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/database.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/json_fwd.h"

namespace platform::cloud {

class CloudAdmin {
 public:
  using UserRow = ServerStore::UserRow;
  using DocumentRow = ServerStore::DocumentRow;
  using AnalyticsRow = ServerStore::AnalyticsRow;
  using CrashRow = ServerStore::CrashRow;

  // The fields of one admin command as the game reads them; the uuid and createdAt are given here.
  struct AdminCommand {
    std::string message;
    std::string rewards;
    std::string rewardsJson;
    std::string saveDataOverride;
  };

  // What is wrong with an existing database file, one line each; empty when it is sound. Works on a
  // file too damaged to open as a backend; Unavailable when it cannot be read.
  static std::vector<std::string> Check(const std::filesystem::path& databaseFile);

  // Its own connection to the file, made with the schema (and the seed's values) when new. A damaged
  // file throws DataLoss.
  explicit CloudAdmin(std::filesystem::path databaseFile, std::filesystem::path seedFile = {});
  CloudAdmin(const CloudAdmin&) = delete;
  CloudAdmin& operator=(const CloudAdmin&) = delete;
  ~CloudAdmin();

  void SetRemoteValue(std::string_view key, std::string_view value);
  std::map<std::string, std::string> RemoteValues();

  // As a client's SetAsync, without the rules: names checked, size limited, server times resolved.
  void PutDocument(std::string_view collection, std::string_view id, const json::Value& data);
  DocumentSnapshot GetDocument(std::string_view collection, std::string_view id);
  // False when there was no such document.
  bool DeleteDocument(std::string_view collection, std::string_view id);
  std::vector<DocumentRow> ListDocuments(std::optional<std::string_view> collection = std::nullopt);

  std::vector<UserRow> ListUsers();
  std::vector<AnalyticsRow> ReadAnalytics();
  std::vector<AnalyticsRow> ReadAttributionEvents();
  std::map<std::string, std::string> ReadUserProperties(std::string_view installId);
  std::vector<CrashRow> ReadCrashReports();

  // Appends a command to adminCommands/<uid>, made when missing, with a new uuid and createdAt = the
  // server clock in Unix seconds. NotFound for an unknown user. Returns the uuid.
  std::string WriteAdminCommand(std::string_view uid, const AdminCommand& command);

 private:
  friend class LocalBackend;
  CloudAdmin(ServerStore& store, std::function<int64_t()> nowUnixMs,
             std::function<void(const std::string&)> onChanged);

  std::unique_ptr<ServerStore> own_;
  ServerStore* store_;
  std::function<int64_t()> nowUnixMs_;
  std::function<void(const std::string&)> onChanged_;
};

}  // namespace platform::cloud
