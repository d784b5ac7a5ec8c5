#pragma once
// The cloud copy of a save: one document per user and save slot in "users", holding the save as one JSON
// text with its length, the server time of the write, the sign-in provider, the game version and the
// platform. Slot 0 uses the user id itself and slot n > 0 the id + "_slot<n>", so that the backend's rule
// "a user's documents are the uid or uid + '_...'" covers every slot. Snapshots in "users_snapshots" hold
// the save under the same field.

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/provider.h"
#include "platform/engine/json_fwd.h"

namespace hollin {

class CloudSaveDocument {
 public:
  static constexpr const char* GAME_STATE_FIELD = "gameStateData";
  static constexpr const char* LENGTH_FIELD = "gameStateLength";
  static constexpr const char* SERVER_TIME_FIELD = "serverTime";
  static constexpr const char* PROVIDER_FIELD = "provider";
  static constexpr const char* GAME_VERSION_FIELD = "gameVersion";
  static constexpr const char* PLATFORM_FIELD = "platform";
  static constexpr const char* SLOT_SUFFIX = "_slot";

  static std::string DocumentId(std::string_view userId, int slot);
  // The document for a save JSON; the server time is filled in by the backend.
  static platform::json::Value Make(const std::string& saveJson, platform::cloud::Provider provider);
  // The save JSON a stored document holds; none when the field is missing, not text, or its length does
  // not match (a cut-off copy).
  static std::optional<std::string> SaveJson(const platform::json::Value& document);
};

}  // namespace hollin
