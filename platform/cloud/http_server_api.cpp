#include "platform/cloud/http_server_api.h"

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/http_wire.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

namespace route = wire::route;

// A listen waits at most this long on the server; the read time-out leaves room above it.
constexpr std::chrono::seconds LONGEST_LISTEN{20};

constexpr bool IDEMPOTENT = true;
constexpr bool ONCE = false;

HttpClient::Options ListenOptions() {
  HttpClient::Options options;
  options.readTimeout = LONGEST_LISTEN + std::chrono::seconds(10);
  return options;
}

ServerApi::Session SessionFrom(const json::Value& answer) {
  return {wire::UserFromJson(answer.value("user", json::Value::object())), wire::TextMember(answer, "token")};
}

json::Value Path(std::string_view collection, std::string_view id) {
  return {{"collection", std::string(collection)}, {"id", std::string(id)}};
}

json::Value Record(const ServerApi::AnalyticsRow& row) {
  return {{"installId", row.installId}, {"name", row.name}, {"parameters", row.parametersJson}};
}

}  // namespace

HttpServerApi::HttpServerApi(std::string url) : calls_(std::move(url), HttpClient::Options{}) {}

HttpServerApi::~HttpServerApi() = default;

void HttpServerApi::Stop() {
  calls_.Stop();
  std::lock_guard lock(listensMutex_);
  stopped_ = true;
  for (auto* listen : listens_) listen->Stop();
}

void HttpServerApi::Open() {
  calls_.Post(route::HEALTH, json::Value::object(), {}, IDEMPOTENT);
}

ServerApi::Session HttpServerApi::SignUpAnonymously() {
  // Never tried again: a lost answer would leave a second account behind.
  return SessionFrom(calls_.Post(route::SIGN_UP_ANONYMOUSLY, json::Value::object(), {}, ONCE));
}

ServerApi::Session HttpServerApi::SignInWithCredential(const Credential& credential) {
  const json::Value body = {{"provider", std::string(EnumName(credential.provider))},
                            {"credential", credential.token}};
  return SessionFrom(calls_.Post(route::SIGN_IN, body, {}, ONCE));
}

ServerApi::UserRow HttpServerApi::LinkCredential(std::string_view token, const Credential& credential) {
  const json::Value body = {{"provider", std::string(EnumName(credential.provider))},
                            {"credential", credential.token}};
  // Linking the same identity twice ends as once.
  return wire::UserFromJson(
      calls_.Post(route::LINK, body, token, IDEMPOTENT).value("user", json::Value::object()));
}

ServerApi::UserRow HttpServerApi::CurrentUser(std::string_view token) {
  return wire::UserFromJson(calls_.Post(route::CURRENT_USER, json::Value::object(), token, IDEMPOTENT)
                                .value("user", json::Value::object()));
}

std::string HttpServerApi::RefreshSession(std::string_view token) {
  return wire::TextMember(calls_.Post(route::REFRESH, json::Value::object(), token, ONCE), "token");
}

void HttpServerApi::SignOut(std::string_view token) {
  calls_.Post(route::SIGN_OUT, json::Value::object(), token, IDEMPOTENT);
}

void HttpServerApi::DeleteUser(std::string_view token) {
  calls_.Post(route::DELETE_USER, json::Value::object(), token, IDEMPOTENT);
}

std::string HttpServerApi::IssueProviderToken(Provider provider, std::string_view subject) {
  const json::Value body = {{"provider", std::string(EnumName(provider))}, {"subject", std::string(subject)}};
  return wire::TextMember(calls_.Post(route::PROVIDER_TOKEN, body, {}, IDEMPOTENT), "credential");
}

std::optional<std::string> HttpServerApi::GetDocument(std::string_view token, std::string_view collection,
                                                      std::string_view id) {
  const json::Value answer = calls_.Post(route::GET_DOCUMENT, Path(collection, id), token, IDEMPOTENT);
  if (!answer.value("exists", false)) return std::nullopt;
  return wire::TextMember(answer, "json");
}

std::string HttpServerApi::SetDocument(std::string_view token, std::string_view collection,
                                       std::string_view id, const json::Value& data) {
  json::Value body = Path(collection, id);
  body["data"] = data;
  return wire::TextMember(calls_.Post(route::SET_DOCUMENT, body, token, IDEMPOTENT), "json");
}

std::string HttpServerApi::UpdateDocument(std::string_view token, std::string_view collection,
                                          std::string_view id, const json::Value& fields) {
  json::Value body = Path(collection, id);
  body["fields"] = fields;
  return wire::TextMember(calls_.Post(route::UPDATE_DOCUMENT, body, token, IDEMPOTENT), "json");
}

void HttpServerApi::DeleteDocument(std::string_view token, std::string_view collection, std::string_view id) {
  calls_.Post(route::DELETE_DOCUMENT, Path(collection, id), token, IDEMPOTENT);
}

ServerApi::Listing HttpServerApi::ListCollection(std::string_view token, std::string_view collection,
                                                 std::string_view knownVersion,
                                                 std::chrono::milliseconds wait) {
  const json::Value body = {{"collection", std::string(collection)},
                            {"version", std::string(knownVersion)},
                            {"waitMs", std::min<std::chrono::milliseconds>(wait, LONGEST_LISTEN).count()}};
  HttpClient listen(calls_.url(), ListenOptions());
  {
    std::lock_guard lock(listensMutex_);
    if (stopped_) throw CloudException(ErrorCode::Unavailable, "the connection to the server was closed");
    listens_.insert(&listen);
  }
  json::Value answer;
  try {
    answer = listen.Post(route::LISTEN, body, token, IDEMPOTENT);
  } catch (...) {
    std::lock_guard lock(listensMutex_);
    listens_.erase(&listen);
    throw;
  }
  {
    std::lock_guard lock(listensMutex_);
    listens_.erase(&listen);
  }
  Listing listing;
  listing.version = wire::TextMember(answer, "version");
  if (answer.contains("documents") && answer["documents"].is_array()) {
    for (const auto& document : answer["documents"]) {
      listing.documents.push_back({std::string(collection), wire::TextMember(document, "id"),
                                   wire::TextMember(document, "json"),
                                   document.value("updated", int64_t{0})});
    }
  }
  return listing;
}

json::Value HttpServerApi::CallFunction(std::string_view token, std::string_view name,
                                        const json::Value& args) {
  const json::Value body = {{"name", std::string(name)}, {"args", args}};
  // A function may act once (consuming a command): not tried again.
  const json::Value answer = calls_.Post(route::CALL_FUNCTION, body, token, ONCE);
  return answer.contains("result") ? answer["result"] : json::Value();
}

std::map<std::string, std::string> HttpServerApi::RemoteValues() {
  const json::Value answer = calls_.Post(route::REMOTE_VALUES, json::Value::object(), {}, IDEMPOTENT);
  std::map<std::string, std::string> values;
  if (answer.contains("values") && answer["values"].is_object()) {
    for (const auto& [key, value] : answer["values"].items()) {
      if (value.is_string()) values.emplace(key, value.get<std::string>());
    }
  }
  return values;
}

void HttpServerApi::AddAnalyticsEvent(const AnalyticsRow& row) {
  calls_.Post(route::ANALYTICS_EVENT, Record(row), {}, ONCE);
}

void HttpServerApi::AddAttributionEvent(const AnalyticsRow& row) {
  calls_.Post(route::ATTRIBUTION_EVENT, Record(row), {}, ONCE);
}

void HttpServerApi::SetUserProperty(std::string_view installId, std::string_view name,
                                    const std::optional<std::string>& value) {
  json::Value body = {{"installId", std::string(installId)}, {"name", std::string(name)}};
  body["value"] = value ? json::Value(*value) : json::Value();
  calls_.Post(route::USER_PROPERTY, body, {}, IDEMPOTENT);
}

void HttpServerApi::AddCrashReport(const CrashRow& row) {
  const json::Value body = {{"fatal", row.fatal},
                            {"type", row.type},
                            {"message", row.message},
                            {"stack", row.stack},
                            {"installId", row.installId},
                            {"userId", row.userId},
                            {"customKeys", row.customKeysJson},
                            {"log", row.log}};
  calls_.Post(route::CRASH_REPORT, body, {}, ONCE);
}

void HttpServerApi::AddInstallation(std::string_view installId) {
  calls_.Post(route::ADD_INSTALLATION, {{"installId", std::string(installId)}}, {}, IDEMPOTENT);
}

void HttpServerApi::DeleteInstallation(std::string_view installId) {
  calls_.Post(route::DELETE_INSTALLATION, {{"installId", std::string(installId)}}, {}, IDEMPOTENT);
}

}  // namespace platform::cloud
