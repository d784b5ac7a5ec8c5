/*
 * Decides which caller may touch which document, and turns document values into stored text and
 * back. CheckAccess picks a rule by collection name and either returns or throws, so a normal
 * return is the permission. EncodeDocument and DecodeDocument share one marker object for server
 * time: ServerTimestamp builds it, encoding swaps it for the clock value, and decoding turns a
 * leftover one into null. Nothing here keeps state between calls.
 */
#include "platform/cloud/document_rules.h"

#include <string>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

constexpr std::string_view SENTINEL_KEY = "$serverTimestamp";

// The match is exact: {"$serverTimestamp": true} counts, while the same key with false, or beside
// a second member, stays ordinary data. The contains test must come before the lookups, because
// indexing a const object needs an existing key.
bool IsSentinel(const json::Value& value) {
  return value.is_object() && value.size() == 1 && value.contains(SENTINEL_KEY) &&
         value[SENTINEL_KEY].is_boolean() && value[SENTINEL_KEY].get<bool>();
}

// Replaces every sentinel inside `value` by `replacement`.
void ReplaceSentinels(json::Value& value, const json::Value& replacement) {
  if (IsSentinel(value)) {
    value = replacement;
  } else if (value.is_structured()) {
    // Arrays and objects are both walked, so a marker is found at any depth, including when it is
    // the whole value.
    for (auto& child : value) ReplaceSentinels(child, replacement);
  }
}

// For uid "ab", the ids "ab" and "ab_1" match but "abc" does not. The length test in front keeps
// the index id[uid.size()] inside the text.
bool IsOwnDocument(std::string_view id, const std::string& uid) {
  if (id.size() < uid.size() || id.substr(0, uid.size()) != uid) return false;
  return id.size() == uid.size() || id[uid.size()] == '_';
}

const std::string& RequireCaller(const std::optional<std::string>& callerUid, std::string_view collection) {
  // An empty uid counts as no sign-in; as a prefix it would match every id that starts with "_".
  if (!callerUid || callerUid->empty()) {
    throw CloudException(ErrorCode::Unauthenticated,
                         "collection '" + std::string(collection) + "' needs a sign-in");
  }
  return *callerUid;
}

[[noreturn]] void Deny(std::string_view collection, std::string_view what) {
  throw CloudException(ErrorCode::PermissionDenied,
                       std::string(what) + " is not allowed in collection '" + std::string(collection) + "'");
}

std::string_view AccessName(Access access) {
  switch (access) {
    case Access::Read:
      return "reading";
    case Access::Write:
      return "writing";
    case Access::Listen:
      return "listening";
  }
  return "access";
}

}  // namespace

void ValidateName(std::string_view what, std::string_view name) {
  auto refuse = [&](std::string_view why) {
    throw CloudException(ErrorCode::InvalidArgument, std::string(what) + " " + std::string(why));
  };
  if (name.empty()) refuse("is empty");
  // The limit counts bytes, not characters: 1500 pass, 1501 are refused.
  if (name.size() > MAX_NAME_BYTES) refuse("is longer than " + std::to_string(MAX_NAME_BYTES) + " bytes");
  if (name == "." || name == "..") refuse("cannot be '.' or '..'");
  if (name.find('/') != std::string_view::npos) refuse("cannot hold '/'");
  if (name.find('\0') != std::string_view::npos) refuse("cannot hold a NUL character");
}

void CheckAccess(std::string_view collection, std::string_view id, Access access,
                 const std::optional<std::string>& callerUid) {
  if (collection == ADMIN_COMMANDS_COLLECTION) {
    // This test precedes the sign-in test, so a write or listen gives PermissionDenied even
    // without a caller.
    if (access != Access::Read) Deny(collection, AccessName(access));
    if (id != RequireCaller(callerUid, collection)) Deny(collection, "reading another user's document");
    return;
  }
  if (collection == USERS_COLLECTION || collection == USERS_SNAPSHOTS_COLLECTION) {
    if (access == Access::Listen) Deny(collection, AccessName(access));
    if (!IsOwnDocument(id, RequireCaller(callerUid, collection))) {
      Deny(collection, std::string(AccessName(access)) + " another user's document");
    }
    return;
  }
  if (collection == LOCA_DIFFS_COLLECTION) {
    if (access == Access::Write) Deny(collection, AccessName(access));
    return;
  }
  RequireCaller(callerUid, collection);
}

std::string EncodeDocument(std::string_view id, json::Value data, int64_t serverUnixMs) {
  if (!data.is_object()) throw CloudException(ErrorCode::InvalidArgument, "a document must be a JSON object");
  ReplaceSentinels(data, json::Value(serverUnixMs));
  std::string text;
  try {
    text = data.dump();
  } catch (const json::Value::type_error&) {
    throw CloudException(ErrorCode::InvalidArgument, "a document holds text that is not UTF-8");
  }
  // Measured after the markers are replaced, so it counts the text really stored. With a 20-byte
  // id, the text may have up to 1,048,556 bytes.
  if (text.size() + id.size() > MAX_DOCUMENT_BYTES) {
    throw CloudException(ErrorCode::TooLarge, "the document has " + std::to_string(text.size() + id.size()) +
                                                  " bytes; at most " + std::to_string(MAX_DOCUMENT_BYTES) +
                                                  " are allowed");
  }
  return text;
}

json::Value DecodeDocument(std::string_view text) {
  json::Value data = json::detail::ParseTextOrDiscarded(text);
  if (data.is_discarded() || !data.is_object()) {
    throw CloudException(ErrorCode::DataLoss, "a stored document is not a JSON object");
  }
  // The text search spares documents without the key a walk through the whole tree.
  if (text.find(SENTINEL_KEY) != std::string_view::npos) ReplaceSentinels(data, json::Value());
  return data;
}

json::Value ServerTimestamp() {
  json::Value sentinel = json::Value::object();
  sentinel[std::string(SENTINEL_KEY)] = true;
  return sentinel;
}

}  // namespace platform::cloud
