#pragma once
// What the backend accepts as a document, and who may touch which one. The rules are the server's:
// a client cannot bypass them, and operators (CloudAdmin) are not bound by them.
//
//   adminCommands          read: the signed-in user's own document only; written by operators and
//                          the backend's functions
//   users, users_snapshots read and write: the signed-in user's own documents, whose id is the user id
//                          or starts with the user id and "_" (save slots, snapshot times)
//   locaDiffs              read by anyone, written by operators
//   any other collection   read, write and listen when signed in
// No client may listen to a whole collection of per-user documents.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json_fwd.h"

namespace platform::cloud {

inline constexpr std::string_view USERS_COLLECTION = "users";
inline constexpr std::string_view USERS_SNAPSHOTS_COLLECTION = "users_snapshots";
inline constexpr std::string_view ADMIN_COMMANDS_COLLECTION = "adminCommands";
inline constexpr std::string_view LOCA_DIFFS_COLLECTION = "locaDiffs";

// The largest document: its id and its JSON text together.
inline constexpr std::size_t MAX_DOCUMENT_BYTES = 1'048'576;
// The longest collection name or document id.
inline constexpr std::size_t MAX_NAME_BYTES = 1500;

enum class Access { Read, Write, Listen };

// Names may hold any text but "/", NUL, "." and "..", up to MAX_NAME_BYTES; else InvalidArgument.
void ValidateName(std::string_view what, std::string_view name);

// Throws Unauthenticated without a caller where one is needed, PermissionDenied when the rules refuse.
void CheckAccess(std::string_view collection, std::string_view id, Access access,
                 const std::optional<std::string>& callerUid);

// The text stored for a document: an object, its server-time sentinels replaced by `serverUnixMs`.
// InvalidArgument for a value that is not an object or holds text that is not UTF-8; TooLarge above
// MAX_DOCUMENT_BYTES.
std::string EncodeDocument(std::string_view id, json::Value data, int64_t serverUnixMs);
// The stored text read back; a sentinel that was never resolved reads as null. DataLoss when the text
// is not a JSON object.
json::Value DecodeDocument(std::string_view text);

}  // namespace platform::cloud
