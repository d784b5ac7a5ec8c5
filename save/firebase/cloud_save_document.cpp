/*
 * Builds the id and content of a cloud save document and gets the save text back out of one. Make
 * records the text's length, and SaveJson compares it on reading, so the two must count in the
 * same way.
 */
#include "save/firebase/cloud_save_document.h"

#include <cstdint>

#include "platform/cloud/database.h"
#include "platform/engine/application.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json.h"

namespace hollin {

std::string CloudSaveDocument::DocumentId(std::string_view userId, int slot) {
  std::string id(userId);
  // User "abc" gives "abc" for slot 0 and "abc_slot2" for slot 2; a negative slot is treated like
  // slot 0.
  if (slot > 0) id += SLOT_SUFFIX + std::to_string(slot);
  return id;
}

platform::json::Value CloudSaveDocument::Make(const std::string& saveJson,
                                              platform::cloud::Provider provider) {
  platform::json::Value document = platform::json::Value::object();
  document[GAME_STATE_FIELD] = saveJson;
  // Counts bytes, not characters: an "é" in UTF-8 adds 2.
  document[LENGTH_FIELD] = static_cast<int64_t>(saveJson.size());
  document[SERVER_TIME_FIELD] = platform::cloud::ServerTimestamp();
  document[PROVIDER_FIELD] = std::string(platform::EnumName(provider));
  document[GAME_VERSION_FIELD] = platform::Application::version();
  document[PLATFORM_FIELD] = std::string(platform::EnumName(platform::Application::platform()));
  return document;
}

std::optional<std::string> CloudSaveDocument::SaveJson(const platform::json::Value& document) {
  if (!document.is_object()) return std::nullopt;
  auto save = document.find(GAME_STATE_FIELD);
  if (save == document.end() || !save->is_string()) return std::nullopt;
  std::string json = save->get<std::string>();
  auto length = document.find(LENGTH_FIELD);
  // A document without the length field is accepted unchecked; a length that is present must be an
  // integer and match.
  if (length != document.end() &&
      (!length->is_number_integer() || length->get<int64_t>() != static_cast<int64_t>(json.size()))) {
    return std::nullopt;
  }
  return json;
}

}  // namespace hollin
