/*
 * Offers one set of operator actions over two backends: the database itself, through CloudAdmin,
 * or a running server, through operator routes posted over HTTP. Listings come back as JSON rows
 * from either; the store version builds the rows here, while the HTTP version passes on the lines
 * the server sends. The two factories choose the backend, and the JSON converters at the end
 * define the form in which an admin command travels.
 */
#include "tools/hollin_cloud/cloud_operations.h"

#include <utility>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/http_client.h"
#include "platform/cloud/http_wire.h"
#include "platform/engine/json.h"

namespace hollin::tools {
namespace {

using platform::cloud::CloudAdmin;
using platform::cloud::CloudException;
using platform::cloud::ErrorCode;
namespace json = platform::json;
namespace wire = platform::cloud::wire;

// Works on the database directly. The CloudAdmin is made by the first operation that needs it and
// kept for later ones; Check does without it.
class StoreOperations final : public CloudOperations {
 public:
  StoreOperations(std::filesystem::path store, std::filesystem::path seedFile)
      : store_(std::move(store)), seedFile_(std::move(seedFile)) {}

  // The existence test is meant for file stores. A store whose text starts with "postgres" names a
  // database server, not a file, and goes straight to CloudAdmin::Check.
  std::vector<std::string> Check() override {
    // Checking never makes the database it was asked about.
    if (!store_.string().starts_with("postgres") && !std::filesystem::exists(store_)) {
      throw CloudException(ErrorCode::NotFound, "there is no database at '" + store_.string() + "'");
    }
    return CloudAdmin::Check(store_);
  }

  void SetRemoteValue(const std::string& key, const std::string& value) override {
    Admin().SetRemoteValue(key, value);
  }

  void PutDocument(const std::string& collection, const std::string& id, const json::Value& data) override {
    Admin().PutDocument(collection, id, data);
  }

  std::vector<json::Value> Users() override {
    std::vector<json::Value> rows;
    for (const auto& user : Admin().ListUsers()) {
      json::Value row = json::Value::object();
      row["uid"] = user.uid;
      row["provider"] = std::string(platform::EnumName(user.provider));
      row["anonymous"] = user.anonymous;
      row["created"] = user.createdUnixSeconds;
      rows.push_back(std::move(row));
    }
    return rows;
  }

  std::vector<json::Value> Documents(const std::optional<std::string>& collection) override {
    std::vector<json::Value> rows;
    for (const auto& document : Admin().ListDocuments(collection)) {
      json::Value row = json::Value::object();
      row["collection"] = document.collection;
      row["id"] = document.id;
      // The length of the stored JSON text; the content itself is not part of the row.
      row["bytes"] = document.json.size();
      row["updated"] = document.updatedUnixMs;
      rows.push_back(std::move(row));
    }
    return rows;
  }

  std::vector<json::Value> AttributionEvents() override {
    std::vector<json::Value> rows;
    for (const auto& event : Admin().ReadAttributionEvents()) {
      json::Value row = json::Value::object();
      row["time"] = event.timestampUnixMs;
      row["installId"] = event.installId;
      row["name"] = event.name;
      // Stored as JSON by the backend; a row that no longer reads is shown as its text.
      auto parameters = json::detail::ParseTextOrDiscarded(event.parametersJson);
      // The condition is evaluated before the move, so a parsed value is moved into the row, and a
      // discarded one is replaced by the raw text as a JSON string. Parameters of {"a":1} become
      // an object, while a cut-off {"a": stays text.
      row["parameters"] =
          parameters.is_discarded() ? json::Value(event.parametersJson) : std::move(parameters);
      rows.push_back(std::move(row));
    }
    return rows;
  }

  std::string WriteAdminCommand(const std::string& uid, const CloudAdmin::AdminCommand& command) override {
    return Admin().WriteAdminCommand(uid, command);
  }

 private:
  CloudAdmin& Admin() {
    // If the constructor throws, admin_ stays empty and the next call tries again.
    if (!admin_) admin_ = std::make_unique<CloudAdmin>(store_, seedFile_);
    return *admin_;
  }

  std::filesystem::path store_;
  std::filesystem::path seedFile_;
  std::unique_ptr<CloudAdmin> admin_;
};

class HttpOperations final : public CloudOperations {
 public:
  HttpOperations(const std::string& url, std::string key)
      : client_(url, platform::cloud::HttpClient::Options{}), key_(std::move(key)) {}

  std::vector<std::string> Check() override {
    std::vector<std::string> problems;
    const json::Value answer = Post(wire::route::OPERATOR_CHECK, json::Value::object(), true);
    // An answer without a problems member gives an empty list, unlike Lines, which throws when its
    // member is missing.
    for (const auto& line : answer.value("problems", json::Value::array()))
      problems.push_back(line.get<std::string>());
    return problems;
  }

  void SetRemoteValue(const std::string& key, const std::string& value) override {
    // Marked idempotent because setting the same value twice leaves the same result.
    Post(wire::route::OPERATOR_SET_REMOTE, {{"key", key}, {"value", value}}, true);
  }

  void PutDocument(const std::string& collection, const std::string& id, const json::Value& data) override {
    Post(wire::route::OPERATOR_PUT_DOCUMENT, {{"collection", collection}, {"id", id}, {"data", data}}, true);
  }

  std::vector<json::Value> Users() override {
    return Lines(wire::route::OPERATOR_USERS, json::Value::object());
  }

  std::vector<json::Value> Documents(const std::optional<std::string>& collection) override {
    json::Value body = json::Value::object();
    // Left out when no collection is given, which keeps that case distinct from an empty name.
    if (collection) body["collection"] = *collection;
    return Lines(wire::route::OPERATOR_DOCUMENTS, body);
  }

  std::vector<json::Value> AttributionEvents() override {
    return Lines(wire::route::OPERATOR_ATTRIBUTION_EVENTS, json::Value::object());
  }

  std::string WriteAdminCommand(const std::string& uid, const CloudAdmin::AdminCommand& command) override {
    // The body holds the command's four text members with uid beside them on the same level.
    json::Value body = AdminCommandToJson(command);
    body["uid"] = uid;
    // Not tried again: a lost answer must not leave two commands.
    return wire::TextMember(Post(wire::route::OPERATOR_ADMIN_COMMAND, body, false), "uuid");
  }

 private:
  // The idempotent flag tells the client whether the request may be sent again; WriteAdminCommand
  // is the one caller that passes false.
  json::Value Post(const char* route, const json::Value& body, bool idempotent) {
    return client_.Post(route, body, {}, idempotent, key_);
  }
  std::vector<json::Value> Lines(const char* route, const json::Value& body) {
    const json::Value answer = Post(route, body, true);
    // A malformed answer must not pass for an empty listing, so it throws. The contains test comes
    // first because answer is const, and a const lookup cannot add a missing member.
    if (!answer.contains("lines") || !answer["lines"].is_array())
      throw CloudException(ErrorCode::Internal, "the server's answer has no lines");
    return {answer["lines"].begin(), answer["lines"].end()};
  }

  platform::cloud::HttpClient client_;
  std::string key_;
};

}  // namespace

// No database is opened here: StoreOperations just keeps the two paths, so trouble with them
// surfaces at the first operation.
std::unique_ptr<CloudOperations> OperationsOnStore(std::filesystem::path store,
                                                   std::filesystem::path seedFile) {
  return std::make_unique<StoreOperations>(std::move(store), std::move(seedFile));
}

std::unique_ptr<CloudOperations> OperationsOverHttp(const std::string& url, std::string operatorKey) {
  return std::make_unique<HttpOperations>(url, std::move(operatorKey));
}

// Writes all four members even when they are empty. rewardsJson travels as text, not as nested
// JSON.
json::Value AdminCommandToJson(const CloudAdmin::AdminCommand& command) {
  return {{"message", command.message},
          {"rewards", command.rewards},
          {"rewardsJson", command.rewardsJson},
          {"saveDataOverride", command.saveDataOverride}};
}

// Counterpart of AdminCommandToJson: a missing member becomes an empty string, and others, such as
// the uid that WriteAdminCommand adds, are ignored.
CloudAdmin::AdminCommand AdminCommandFromJson(const json::Value& value) {
  CloudAdmin::AdminCommand command;
  command.message = value.value("message", std::string());
  command.rewards = value.value("rewards", std::string());
  command.rewardsJson = value.value("rewardsJson", std::string());
  command.saveDataOverride = value.value("saveDataOverride", std::string());
  return command;
}

}  // namespace hollin::tools
