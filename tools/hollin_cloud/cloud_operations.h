#pragma once
// What an operator can do to the backend (hollin-cloud's commands), either on the database itself or
// through a hollin-server with the operator key. Rows come as JSON objects, one per listed item.
// Calls throw CloudException.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/cloud_admin.h"
#include "platform/engine/json_fwd.h"

namespace hollin::tools {

class CloudOperations {
 public:
  virtual ~CloudOperations() = default;

  // What is wrong with the database, one line each; empty when it is sound.
  virtual std::vector<std::string> Check() = 0;
  virtual void SetRemoteValue(const std::string& key, const std::string& value) = 0;
  virtual std::vector<platform::json::Value> Users() = 0;
  virtual std::vector<platform::json::Value> Documents(const std::optional<std::string>& collection) = 0;
  // Writes the document whole; the backend refuses what is no JSON object, too large or a bad path.
  virtual void PutDocument(const std::string& collection, const std::string& id,
                           const platform::json::Value& data) = 0;
  virtual std::vector<platform::json::Value> AttributionEvents() = 0;
  // The new command's uuid.
  virtual std::string WriteAdminCommand(const std::string& uid,
                                        const platform::cloud::CloudAdmin::AdminCommand& command) = 0;
};

// On the database at `store` (a file or a postgresql:// URI); it is opened at the first call that
// needs it and made when missing, except by Check, which never makes it.
std::unique_ptr<CloudOperations> OperationsOnStore(std::filesystem::path store,
                                                   std::filesystem::path seedFile);
// Through the hollin-server at `url`, with the operator key.
std::unique_ptr<CloudOperations> OperationsOverHttp(const std::string& url, std::string operatorKey);

platform::json::Value AdminCommandToJson(const platform::cloud::CloudAdmin::AdminCommand& command);
platform::cloud::CloudAdmin::AdminCommand AdminCommandFromJson(const platform::json::Value& value);

}  // namespace hollin::tools
