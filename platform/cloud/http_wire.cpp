#include "platform/cloud/http_wire.h"

#include "platform/engine/json.h"

namespace platform::cloud::wire {

int StatusFor(ErrorCode code) {
  switch (code) {
    case ErrorCode::InvalidArgument:
      return 400;
    case ErrorCode::Unauthenticated:
      return 401;
    case ErrorCode::PermissionDenied:
      return 403;
    case ErrorCode::NotFound:
      return 404;
    case ErrorCode::AlreadyExists:
      return 409;
    case ErrorCode::TooLarge:
      return 413;
    case ErrorCode::Busy:
    case ErrorCode::Unavailable:
      return 503;
    case ErrorCode::DataLoss:
    case ErrorCode::Internal:
      return 500;
  }
  return 500;
}

std::string ErrorBody(const CloudException& error) {
  // what() is "<code>: <message>"; the answer carries the message alone.
  std::string message = error.what();
  const std::string prefix = std::string(EnumName(error.code())) + ": ";
  if (message.starts_with(prefix)) message.erase(0, prefix.size());
  json::Value body = json::Value::object();
  body["error"]["code"] = std::string(EnumName(error.code()));
  body["error"]["message"] = message;
  return body.dump(-1, ' ', false, json::Value::error_handler_t::replace);
}

CloudException ErrorFrom(int status, std::string_view body) {
  const json::Value parsed = json::detail::ParseTextOrDiscarded(body);
  if (parsed.is_object() && parsed.contains("error") && parsed["error"].is_object()) {
    const auto& error = parsed["error"];
    const auto code = EnumParse<ErrorCode>(error.value("code", std::string()));
    if (code) return CloudException(*code, error.value("message", std::string()));
  }
  if (status == 413) return CloudException(ErrorCode::TooLarge, "the server refused the request's size");
  if (status >= 500)
    return CloudException(ErrorCode::Unavailable, "the server answered " + std::to_string(status));
  return CloudException(ErrorCode::Internal, "the server answered " + std::to_string(status));
}

json::Value UserToJson(const ServerStore::UserRow& user) {
  json::Value value = json::Value::object();
  value["uid"] = user.uid;
  value["provider"] = std::string(EnumName(user.provider));
  value["anonymous"] = user.anonymous;
  value["created"] = user.createdUnixSeconds;
  return value;
}

ServerStore::UserRow UserFromJson(const json::Value& value) {
  ServerStore::UserRow user;
  user.uid = TextMember(value, "uid");
  const auto provider = EnumParse<Provider>(TextMember(value, "provider"));
  if (!provider) throw CloudException(ErrorCode::Internal, "the server named an unknown provider");
  user.provider = *provider;
  user.anonymous = value.value("anonymous", true);
  user.createdUnixSeconds = value.value("created", int64_t{0});
  return user;
}

std::string TextMember(const json::Value& object, std::string_view key) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_string()) {
    throw CloudException(ErrorCode::InvalidArgument, "the member '" + std::string(key) + "' must be a text");
  }
  return object[key].get<std::string>();
}

json::Value ParseObject(std::string_view body) {
  json::Value parsed = json::detail::ParseTextOrDiscarded(body.empty() ? std::string_view("{}") : body);
  if (parsed.is_discarded()) throw CloudException(ErrorCode::InvalidArgument, "the body is not JSON");
  if (!parsed.is_object()) throw CloudException(ErrorCode::InvalidArgument, "the body must be a JSON object");
  return parsed;
}

}  // namespace platform::cloud::wire
