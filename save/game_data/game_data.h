#pragma once
// The save document: a fixed header plus one sub-record per subsystem, kept as JSON under its key. Owners
// read and write their own record; keys this build does not know (a newer or older document's) are kept
// verbatim and written back, so nothing is lost on save.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_fwd.h"

namespace hollin {

class GameData {
 public:
  static constexpr int CURRENT_VERSION = 10;

  GameData();
  GameData(const GameData& other);
  GameData(GameData&& other) noexcept;
  GameData& operator=(const GameData& other);
  GameData& operator=(GameData&& other) noexcept;
  ~GameData();

  // A new player's document: every record created empty except those their owners add on first use.
  static GameData NewDocument(int64_t nowUnixSeconds);

  int version = CURRENT_VERSION;
  int64_t dataCreationTimestamp = 0;
  int64_t lastRecordedUtcTime = 0;
  std::string deviceId;

  bool HasRecord(std::string_view key) const;
  // The record, created as an empty object when absent.
  platform::json::Value& Record(std::string_view key);
  const platform::json::Value* FindRecord(std::string_view key) const;
  void SetRecord(std::string_view key, platform::json::Value value);
  void RemoveRecord(std::string_view key);
  std::vector<std::string> RecordKeys() const;

  platform::json::Value ToValue() const;
  // Throws JsonError when the document is not an object or a header field has the wrong type. Pass an
  // rvalue where the document is not needed afterwards: its records are then moved, not copied.
  static GameData FromValue(platform::json::Value document);
  // Compact JSON with every non-ASCII character escaped, so that the checksum's bytes are exact.
  std::string ToJson() const;

 private:
  std::unique_ptr<platform::json::Value> records_;
};

}  // namespace hollin
