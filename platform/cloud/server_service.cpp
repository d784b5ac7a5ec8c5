#include "platform/cloud/server_service.h"

#include <algorithm>
#include <utility>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/document_rules.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/token_crypto.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

void ValidatePath(std::string_view collection, std::string_view id) {
  ValidateName("the collection name", collection);
  ValidateName("the document id", id);
}

std::string RequireText(const json::Value& args, std::string_view key) {
  if (!args.is_object() || !args.contains(key) || !args[key].is_string() ||
      args[key].get_ref<const std::string&>().empty()) {
    throw CloudException(ErrorCode::InvalidArgument,
                         "the argument '" + std::string(key) + "' must be a text");
  }
  return args[key].get<std::string>();
}

void RequireProvider(const Credential& credential) {
  if (credential.provider == Provider::Anonymous) {
    throw CloudException(ErrorCode::InvalidArgument, "an anonymous sign-in has no credential");
  }
}

}  // namespace

std::string ListingVersion(const std::vector<ServerStore::DocumentRow>& documents) {
  // Lengths first, so that no pair of ids and texts can run into the next.
  std::string all;
  for (const auto& document : documents) {
    all += std::to_string(document.id.size()) + ":" + document.id + std::to_string(document.json.size()) +
           ":" + document.json;
  }
  return crypto::Sha256Hex(all);
}

ServerService::ServerService(ServerStore& store, std::function<int64_t()> nowUnixMs)
    : store_(store), nowUnixMs_(std::move(nowUnixMs)) {}

int64_t ServerService::NowUnixSeconds() const {
  const int64_t ms = NowUnixMs();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::optional<std::string> ServerService::Caller(std::string_view token) {
  if (token.empty()) return std::nullopt;
  auto uid = store_.FindSessionUser(token);
  if (!uid || !store_.FindUser(*uid)) {
    throw CloudException(ErrorCode::Unauthenticated, "the sign-in is not valid any more");
  }
  return uid;
}

std::string ServerService::RequireCaller(std::string_view token, std::string_view what) {
  auto uid = Caller(token);
  if (!uid) throw CloudException(ErrorCode::Unauthenticated, std::string(what) + " needs a sign-in");
  return *uid;
}

void ServerService::Changed(std::string_view collection) {
  if (onChanged_) onChanged_(std::string(collection));
}

void ServerService::Open() {
  store_.Open();
}

ServerApi::Session ServerService::SignUpAnonymously() {
  auto user = store_.CreateAnonymousUser(NowUnixSeconds());
  std::string token = store_.CreateSession(user.uid, NowUnixMs());
  return {std::move(user), std::move(token)};
}

ServerApi::Session ServerService::SignInWithCredential(const Credential& credential) {
  RequireProvider(credential);
  const auto subject = store_.VerifyProviderToken(credential.provider, credential.token, NowUnixSeconds());
  if (!subject)
    throw CloudException(ErrorCode::InvalidArgument, "the credential is not valid or has expired");
  auto user = store_.SignInWithSubject(credential.provider, *subject, NowUnixSeconds());
  std::string token = store_.CreateSession(user.uid, NowUnixMs());
  return {std::move(user), std::move(token)};
}

ServerApi::UserRow ServerService::LinkCredential(std::string_view token, const Credential& credential) {
  RequireProvider(credential);
  const std::string uid = RequireCaller(token, "linking a credential");
  const auto subject = store_.VerifyProviderToken(credential.provider, credential.token, NowUnixSeconds());
  if (!subject)
    throw CloudException(ErrorCode::InvalidArgument, "the credential is not valid or has expired");
  return store_.LinkSubject(uid, credential.provider, *subject);
}

ServerApi::UserRow ServerService::CurrentUser(std::string_view token) {
  const std::string uid = RequireCaller(token, "the signed-in user");
  auto user = store_.FindUser(uid);
  if (!user) throw CloudException(ErrorCode::Unauthenticated, "the sign-in is not valid any more");
  return *user;
}

std::string ServerService::RefreshSession(std::string_view token) {
  const std::string uid = RequireCaller(token, "refreshing a session");
  std::string fresh = store_.CreateSession(uid, NowUnixMs());
  store_.DeleteSession(token);
  return fresh;
}

void ServerService::SignOut(std::string_view token) {
  if (!token.empty()) store_.DeleteSession(token);
}

void ServerService::DeleteUser(std::string_view token) {
  store_.DeleteUser(RequireCaller(token, "deleting a user"));
}

std::string ServerService::IssueProviderToken(Provider provider, std::string_view subject) {
  if (provider == Provider::Anonymous)
    throw CloudException(ErrorCode::InvalidArgument, "anonymous sign-in has no provider flow");
  if (subject.empty()) throw CloudException(ErrorCode::InvalidArgument, "the identity is empty");
  const int64_t expires =
      NowUnixSeconds() + std::chrono::duration_cast<std::chrono::seconds>(PROVIDER_TOKEN_LIFETIME).count();
  return store_.IssueProviderToken(provider, subject, expires);
}

std::optional<std::string> ServerService::GetDocument(std::string_view token, std::string_view collection,
                                                      std::string_view id) {
  ValidatePath(collection, id);
  CheckAccess(collection, id, Access::Read, Caller(token));
  auto row = store_.GetDocument(collection, id);
  if (!row) return std::nullopt;
  return std::move(row->json);
}

std::string ServerService::SetDocument(std::string_view token, std::string_view collection,
                                       std::string_view id, const json::Value& data) {
  ValidatePath(collection, id);
  CheckAccess(collection, id, Access::Write, Caller(token));
  const int64_t now = NowUnixMs();
  std::string text = EncodeDocument(id, data, now);
  store_.PutDocument(collection, id, text, now);
  Changed(collection);
  return text;
}

std::string ServerService::UpdateDocument(std::string_view token, std::string_view collection,
                                          std::string_view id, const json::Value& fields) {
  ValidatePath(collection, id);
  if (!fields.is_object())
    throw CloudException(ErrorCode::InvalidArgument, "the updated fields must be an object");
  CheckAccess(collection, id, Access::Write, Caller(token));
  const int64_t now = NowUnixMs();
  std::string written;
  store_.ChangeDocument(
      collection, id,
      [&](const std::string* current) -> std::optional<std::string> {
        if (current == nullptr)
          throw CloudException(ErrorCode::NotFound, "there is no such document to update");
        json::Value document = DecodeDocument(*current);
        for (const auto& [key, value] : fields.items()) document[key] = value;
        written = EncodeDocument(id, std::move(document), now);
        return written;
      },
      now);
  Changed(collection);
  return written;
}

void ServerService::DeleteDocument(std::string_view token, std::string_view collection, std::string_view id) {
  ValidatePath(collection, id);
  CheckAccess(collection, id, Access::Write, Caller(token));
  store_.DeleteDocument(collection, id);
  Changed(collection);
}

ServerApi::Listing ServerService::ListCollection(std::string_view token, std::string_view collection,
                                                 std::string_view, std::chrono::milliseconds) {
  ValidateName("the collection name", collection);
  CheckAccess(collection, {}, Access::Listen, Caller(token));
  Listing listing;
  listing.documents = store_.ListDocuments(collection);
  listing.version = ListingVersion(listing.documents);
  return listing;
}

json::Value ServerService::CallFunction(std::string_view token, std::string_view name,
                                        const json::Value& args) {
  // Asked before anyone has signed in, so no token is checked.
  if (name == Functions::TIMESTAMP) return json::Value(NowUnixSeconds());
  if (name == Functions::CONSUME_ADMIN_COMMAND) return ConsumeAdminCommand(token, args);
  throw CloudException(ErrorCode::NotFound, "no backend function is called '" + std::string(name) + "'");
}

json::Value ServerService::ConsumeAdminCommand(std::string_view token, const json::Value& args) {
  const std::string userId = RequireText(args, "userId");
  const std::string commandUuid = RequireText(args, "commandUuid");
  const std::string caller = RequireCaller(token, "consuming an admin command");
  if (caller != userId)
    throw CloudException(ErrorCode::PermissionDenied, "these are another user's admin commands");

  bool consumed = false;
  const int64_t now = NowUnixMs();
  store_.ChangeDocument(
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
  if (consumed) Changed(ADMIN_COMMANDS_COLLECTION);
  json::Value result = json::Value::object();
  result["consumed"] = consumed;
  return result;
}

std::map<std::string, std::string> ServerService::RemoteValues() {
  return store_.RemoteValues();
}

void ServerService::AddAnalyticsEvent(const AnalyticsRow& row) {
  AnalyticsRow stamped = row;
  stamped.timestampUnixMs = NowUnixMs();
  store_.AddAnalyticsEvent(stamped);
}

void ServerService::AddAttributionEvent(const AnalyticsRow& row) {
  AnalyticsRow stamped = row;
  stamped.timestampUnixMs = NowUnixMs();
  store_.AddAttributionEvent(stamped);
}

void ServerService::SetUserProperty(std::string_view installId, std::string_view name,
                                    const std::optional<std::string>& value) {
  store_.SetUserProperty(installId, name, value);
}

void ServerService::AddCrashReport(const CrashRow& row) {
  CrashRow stamped = row;
  stamped.timestampUnixMs = NowUnixMs();
  store_.AddCrashReport(stamped);
}

void ServerService::AddInstallation(std::string_view installId) {
  if (installId.empty()) throw CloudException(ErrorCode::InvalidArgument, "the installation id is empty");
  store_.AddInstallation(installId, NowUnixMs());
}

void ServerService::DeleteInstallation(std::string_view installId) {
  store_.DeleteInstallation(installId);
}

}  // namespace platform::cloud
