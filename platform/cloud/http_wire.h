#pragma once
// What hollin-server and its clients agree on: the routes, the JSON forms of users and errors, and
// how an error code travels as an HTTP status. Every route takes a POST with a JSON object body (ids
// and names travel in bodies, never in paths, so no path or log line holds one); a session travels as
// "Authorization: Bearer <token>", the operator key in OPERATOR_KEY_HEADER.

#include <string>
#include <string_view>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/json_fwd.h"

namespace platform::cloud::wire {

inline constexpr const char* OPERATOR_KEY_HEADER = "X-Hollin-Operator-Key";

namespace route {
inline constexpr const char* HEALTH = "/v1/health";
inline constexpr const char* SIGN_UP_ANONYMOUSLY = "/v1/auth/anonymous";
inline constexpr const char* PROVIDER_TOKEN = "/v1/auth/provider-token";
inline constexpr const char* SIGN_IN = "/v1/auth/sign-in";
inline constexpr const char* LINK = "/v1/auth/link";
inline constexpr const char* CURRENT_USER = "/v1/auth/user";
inline constexpr const char* REFRESH = "/v1/auth/refresh";
inline constexpr const char* SIGN_OUT = "/v1/auth/sign-out";
inline constexpr const char* DELETE_USER = "/v1/auth/delete";
inline constexpr const char* GET_DOCUMENT = "/v1/documents/get";
inline constexpr const char* SET_DOCUMENT = "/v1/documents/set";
inline constexpr const char* UPDATE_DOCUMENT = "/v1/documents/update";
inline constexpr const char* DELETE_DOCUMENT = "/v1/documents/delete";
inline constexpr const char* LISTEN = "/v1/documents/listen";
inline constexpr const char* CALL_FUNCTION = "/v1/functions/call";
inline constexpr const char* REMOTE_VALUES = "/v1/remote-config";
inline constexpr const char* ANALYTICS_EVENT = "/v1/analytics/event";
inline constexpr const char* ATTRIBUTION_EVENT = "/v1/analytics/attribution";
inline constexpr const char* USER_PROPERTY = "/v1/analytics/user-property";
inline constexpr const char* CRASH_REPORT = "/v1/crash-reports";
inline constexpr const char* ADD_INSTALLATION = "/v1/installations/add";
inline constexpr const char* DELETE_INSTALLATION = "/v1/installations/delete";

inline constexpr const char* OPERATOR_CHECK = "/v1/operator/check";
inline constexpr const char* OPERATOR_SET_REMOTE = "/v1/operator/set-remote";
inline constexpr const char* OPERATOR_USERS = "/v1/operator/users";
inline constexpr const char* OPERATOR_DOCUMENTS = "/v1/operator/documents";
inline constexpr const char* OPERATOR_PUT_DOCUMENT = "/v1/operator/put-document";
inline constexpr const char* OPERATOR_ATTRIBUTION_EVENTS = "/v1/operator/attribution-events";
inline constexpr const char* OPERATOR_ADMIN_COMMAND = "/v1/operator/admin-command";
}  // namespace route

int StatusFor(ErrorCode code);
// {"error": {"code": "<ErrorCode>", "message": "..."}}
std::string ErrorBody(const CloudException& error);
// The error an answer of that status and body reports; Internal for one that names no known code.
CloudException ErrorFrom(int status, std::string_view body);

json::Value UserToJson(const ServerStore::UserRow& user);
ServerStore::UserRow UserFromJson(const json::Value& value);

// The text of a member of a request or answer; InvalidArgument naming it when it is missing or not a
// text.
std::string TextMember(const json::Value& object, std::string_view key);
// A body that must be a JSON object; InvalidArgument for malformed JSON or another value.
json::Value ParseObject(std::string_view body);

}  // namespace platform::cloud::wire
