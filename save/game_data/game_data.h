#pragma once
// The save document: a fixed header plus one sub-record per subsystem, kept as JSON under its key. Owners
// read and write their own record; keys this build does not know (a newer or older document's) are kept
// verbatim and written back, so nothing is lost on save.

#include <cstddef>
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

  // The file the document was read from, named in the log of its records ("gameStateData.json"); empty
  // for a new document or the cloud's copy. Not saved.
  std::string sourceName;

  // What an owner reading its record reports; the save service acts on it. A record that is present but
  // does not read moves to "<key>_unreadable" (a number follows when that name is taken), so it is
  // neither lost nor written over by the owner's new record, and is logged with the file and the reader's
  // message (only its field outside development builds: the message may quote saved values).
  void SetAsideUnreadable(std::string_view key, std::string_view readerMessage);
  // An owner found its record absent and starts from its default: logged once per key, except in a new
  // document, where every owner starts that way.
  void NoteAbsentRecord(std::string_view key);
  // True once a record was set aside since the document was read.
  bool HasUnreadableRecords() const { return hasUnreadableRecords_; }

  platform::json::Value ToValue() const;
  // Throws JsonError when the document is not an object or a header field has the wrong type. Pass an
  // rvalue where the document is not needed afterwards: its records are then moved, not copied.
  static GameData FromValue(platform::json::Value document);
  // Compact JSON with every non-ASCII character escaped, so that the checksum's bytes are exact.
  std::string ToJson() const;
  // The same text written over `out`, whose room is reused: saving into the last save's string
  // allocates and clears nothing when the document has not grown. The listener is told of the text
  // while it is made.
  void WriteJson(std::string& out, platform::json::TextListener* listener = nullptr) const;

 private:
  std::unique_ptr<platform::json::Value> records_;
  bool hasUnreadableRecords_ = false;
  // Made by NewDocument, not read from anywhere. Not saved.
  bool isNewDocument_ = false;
  std::vector<std::string> absentKeys_;
  // The size of the last text, to reserve the next one's.
  mutable std::size_t lastJsonSize_ = 0;
};

}  // namespace hollin
