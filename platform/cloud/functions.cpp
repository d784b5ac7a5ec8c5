#include "platform/cloud/functions.h"

#include <algorithm>
#include <utility>

#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/cloud/document_rules.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

std::string RequireText(const json::Value& args, std::string_view key) {
  if (!args.is_object() || !args.contains(key) || !args[key].is_string() ||
      args[key].get_ref<const std::string&>().empty()) {
    throw CloudException(ErrorCode::InvalidArgument,
                         "the argument '" + std::string(key) + "' must be a text");
  }
  return args[key].get<std::string>();
}

}  // namespace

Functions& Functions::Default() {
  return Backend::Default().functions();
}

async::Task<json::Value> Functions::Call(std::string name, json::Value args) {
  co_await backend_.Roundtrip();
  if (name == TIMESTAMP) co_return json::Value(backend_.ServerUnixSeconds());
  if (name == CONSUME_ADMIN_COMMAND) co_return ConsumeAdminCommand(args);
  throw CloudException(ErrorCode::NotFound, "no backend function is called '" + name + "'");
}

json::Value Functions::ConsumeAdminCommand(const json::Value& args) {
  const std::string userId = RequireText(args, "userId");
  const std::string commandUuid = RequireText(args, "commandUuid");
  const auto caller = backend_.auth().VerifiedUid();
  if (!caller) throw CloudException(ErrorCode::Unauthenticated, "consuming an admin command needs a sign-in");
  if (*caller != userId)
    throw CloudException(ErrorCode::PermissionDenied, "these are another user's admin commands");

  bool consumed = false;
  const int64_t now = backend_.ServerUnixMilliseconds();
  backend_.server().ChangeDocument(
      ADMIN_COMMANDS_COLLECTION, userId,
      [&](const std::string* current) -> std::optional<std::string> {
        if (current == nullptr) throw CloudException(ErrorCode::NotFound, "the user has no admin commands");
        json::Value document = DecodeDocument(*current);
        const auto commands = document.find("commands");
        const bool known =
            commands != document.end() && commands->is_array() &&
            std::any_of(commands->begin(), commands->end(), [&](const json::Value& command) {
              return command.is_object() && command.value("uuid", std::string()) == commandUuid;
            });
        if (!known) throw CloudException(ErrorCode::NotFound, "no admin command has that uuid");
        auto& list = document["consumed"];
        if (!list.is_array()) list = json::Value::array();
        if (std::find(list.begin(), list.end(), json::Value(commandUuid)) != list.end()) return std::nullopt;
        list.push_back(commandUuid);
        consumed = true;
        return EncodeDocument(userId, std::move(document), now);
      },
      now);
  if (consumed) backend_.database().MarkChanged(std::string(ADMIN_COMMANDS_COLLECTION));
  json::Value result = json::Value::object();
  result["consumed"] = consumed;
  return result;
}

}  // namespace platform::cloud
