/*
 * Holds the save document as JSON records beside typed header fields, and turns it into text and
 * back. FromValue takes the header out of a parsed document and moves the rest into records_;
 * ToValue and WriteJson join the two again. In between, owners reach their records by key and
 * report those that are missing or do not read; both reports note the key in absentKeys_, so a
 * missing record is logged once. A moved-from document has no records_, so the record methods test
 * for null before using it.
 */
#include "save/game_data/game_data.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "frame/log/log.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/json_error.h"

namespace hollin {
namespace {

using platform::json::Value;

// A header field is named in several places that must agree: IsHeaderKey, ToValue, the reads and
// the erase list in FromValue, and WriteJson.
constexpr const char* VERSION_KEY = "version";
constexpr const char* CREATION_KEY = "dataCreationTimestamp";
constexpr const char* LAST_RECORDED_KEY = "lastRecordedUtcTime";
constexpr const char* DEVICE_ID_KEY = "deviceId";

// Created empty in a new document; "perksData" and "temporaryDataCollection" are left to their owners.
constexpr const char* NEW_DOCUMENT_RECORDS[] = {
    "playerInfoData",  "inventoryData",       "itemQueueData",
    "mergeGridsData",  "mergeFamilyTierData", "dynamicItemDatabaseModel",
    "playerLevelData", "currencyData",        "energyData",
    "buyableListData", "limitedAdsData",      "piggyBankData",
    "missionGameData", "dailyMissionData",    "vendorDataList",
    "shopData",        "mergeEventsData",     "liveOpsActivitiesData",
    "tutorialData"};

bool IsHeaderKey(std::string_view key) {
  return key == VERSION_KEY || key == CREATION_KEY || key == LAST_RECORDED_KEY || key == DEVICE_ID_KEY;
}

std::string SourceLabel(const GameData& data) {
  return data.sourceName.empty() ? std::string("the save") : data.sourceName;
}

}  // namespace

GameData::GameData() : records_(std::make_unique<Value>(Value::object())) {}
// The records are cloned, so the copies share nothing. lastJsonSize_ is left at 0: it only sizes a
// reserve.
GameData::GameData(const GameData& other)
    : version(other.version),
      dataCreationTimestamp(other.dataCreationTimestamp),
      lastRecordedUtcTime(other.lastRecordedUtcTime),
      deviceId(other.deviceId),
      sourceName(other.sourceName),
      records_(std::make_unique<Value>(*other.records_)),
      hasUnreadableRecords_(other.hasUnreadableRecords_),
      isNewDocument_(other.isNewDocument_),
      absentKeys_(other.absentKeys_) {}
GameData::GameData(GameData&& other) noexcept = default;
GameData& GameData::operator=(const GameData& other) {
  // The copy is finished before anything here changes, so a throw while copying leaves this
  // document as it was.
  if (this != &other) *this = GameData(other);
  return *this;
}
GameData& GameData::operator=(GameData&& other) noexcept = default;
GameData::~GameData() = default;

GameData GameData::NewDocument(int64_t nowUnixSeconds) {
  GameData data;
  data.isNewDocument_ = true;
  data.dataCreationTimestamp = nowUnixSeconds;
  // Called for its side effect: Record adds an empty object under a key that is absent.
  for (const char* key : NEW_DOCUMENT_RECORDS) data.Record(key);
  data.SetRecord("hollinData", Value::array());
  return data;
}

bool GameData::HasRecord(std::string_view key) const {
  return records_ && records_->contains(key);
}

Value& GameData::Record(std::string_view key) {
  if (!records_) records_ = std::make_unique<Value>(Value::object());
  auto it = records_->find(key);
  if (it != records_->end()) return *it;
  return (*records_)[std::string(key)] = Value::object();
}

const Value* GameData::FindRecord(std::string_view key) const {
  if (!records_) return nullptr;
  auto it = records_->find(key);
  return it == records_->end() ? nullptr : &*it;
}

void GameData::SetRecord(std::string_view key, Value value) {
  // A record under a header key would overwrite that header field in the saved text.
  if (IsHeaderKey(key)) throw std::invalid_argument("GameData: '" + std::string(key) + "' is a header field");
  if (!records_) records_ = std::make_unique<Value>(Value::object());
  (*records_)[std::string(key)] = std::move(value);
}

void GameData::RemoveRecord(std::string_view key) {
  if (records_) records_->erase(std::string(key));
}

std::vector<std::string> GameData::RecordKeys() const {
  std::vector<std::string> keys;
  if (records_) {
    for (const auto& [key, value] : records_->items()) keys.push_back(key);
  }
  return keys;
}

void GameData::SetAsideUnreadable(std::string_view key, std::string_view readerMessage) {
  const Value* record = FindRecord(key);
  if (record == nullptr) return;
  std::string aside = std::string(key) + "_unreadable";
  // With 'shopData_unreadable' already taken the name becomes 'shopData_unreadable2', then
  // 'shopData_unreadable3', so an earlier set-aside copy is not overwritten.
  for (int n = 2; HasRecord(aside); ++n) aside = std::string(key) + "_unreadable" + std::to_string(n);
  // Copied before the removal, since record points into the entry that RemoveRecord erases.
  Value copy = *record;
  RemoveRecord(key);
  SetRecord(aside, std::move(copy));
  hasUnreadableRecords_ = true;
  // From now on it is absent, already reported.
  absentKeys_.emplace_back(key);
  // The readers' messages start with the field: "field 'tiers[2].cost': expected ...".
  std::string_view shown = readerMessage;
  // For that message the cut leaves "field 'tiers[2].cost'", without the part that may quote a
  // value.
  if (!platform::Application::isDevelopmentBuild()) shown = shown.substr(0, shown.find(": "));
  Log::Error("Save record '{0}' can't be read ({1}) in {2}; kept as '{3}'", key, shown, SourceLabel(*this),
             aside);
}

void GameData::NoteAbsentRecord(std::string_view key) {
  if (std::find(absentKeys_.begin(), absentKeys_.end(), key) != absentKeys_.end()) return;
  absentKeys_.emplace_back(key);
  if (isNewDocument_) return;
  Log::Warning("Save record '{0}' is not in {1}; it starts from its default", key, SourceLabel(*this));
}

Value GameData::ToValue() const {
  Value document = Value::object();
  document[VERSION_KEY] = version;
  document[CREATION_KEY] = dataCreationTimestamp;
  document[LAST_RECORDED_KEY] = lastRecordedUtcTime;
  document[DEVICE_ID_KEY] = deviceId;
  if (records_) {
    // Runs after the header, so a record stored under a header key takes its place; WriteJson's
    // fallback relies on this.
    for (const auto& [key, value] : records_->items()) document[key] = value;
  }
  return document;
}

GameData GameData::FromValue(Value document) {
  if (!document.is_object()) throw platform::json::JsonError("the save document is not an object");
  GameData data;
  auto readInt = [&](const char* key, auto& field) {
    auto it = document.find(key);
    if (it == document.end() || it->is_null()) return;
    if (!it->is_number_integer())
      throw platform::json::JsonError(std::string("'") + key + "' is not an integer");
    // decltype(field) is a reference, so it is stripped to read the field's own type: int for
    // version, int64_t for the timestamps.
    field = it->get<std::remove_reference_t<decltype(field)>>();
  };
  // A document without a version reads as 0, not as the CURRENT_VERSION a fresh GameData starts
  // with.
  data.version = 0;
  readInt(VERSION_KEY, data.version);
  readInt(CREATION_KEY, data.dataCreationTimestamp);
  readInt(LAST_RECORDED_KEY, data.lastRecordedUtcTime);
  if (auto it = document.find(DEVICE_ID_KEY); it != document.end() && !it->is_null()) {
    if (!it->is_string()) throw platform::json::JsonError("'deviceId' is not a text");
    data.deviceId = it->get<std::string>();
  }
  // Left in, these keys would come back as records and send WriteJson down its slower ToValue
  // path.
  for (const char* key : {VERSION_KEY, CREATION_KEY, LAST_RECORDED_KEY, DEVICE_ID_KEY}) document.erase(key);
  *data.records_ = std::move(document);
  return data;
}

std::string GameData::ToJson() const {
  std::string out;
  // Room for the last text plus an eighth: after 80000 bytes it reserves 90000, so a slightly
  // larger document still fits without growing the string.
  out.reserve(lastJsonSize_ + lastJsonSize_ / 8);
  WriteJson(out);
  return out;
}

void GameData::WriteJson(std::string& out, platform::json::TextListener* listener) const {
  // The bytes ToValue().dump() gives, written straight from the records: gathering them into one
  // document first deep-copied every record (and freed the copy) on each save.
  if (records_) {
    for (const auto& [key, value] : records_->items()) {
      // A record under a header key would replace the header's value where it stands.
      if (IsHeaderKey(key)) {
        out = ToValue().dump(-1, ' ', true, Value::error_handler_t::replace);
        return;
      }
    }
  }
  platform::json::TextAppender text(out, true, platform::json::TextAppender::Overwrite{}, listener);
  text.AppendRaw('{');
  text.AppendKey(VERSION_KEY);
  text.Append(version);
  // Same order as in ToValue, since both must give the same text. Value lets the numbers and the
  // device id share one loop.
  const std::pair<const char*, Value> header[] = {{CREATION_KEY, dataCreationTimestamp},
                                                  {LAST_RECORDED_KEY, lastRecordedUtcTime},
                                                  {DEVICE_ID_KEY, deviceId}};
  for (const auto& [key, value] : header) {
    text.AppendRaw(',');
    text.AppendKey(key);
    text.Append(value);
  }
  if (records_) {
    for (const auto& [key, value] : records_->items()) {
      text.AppendRaw(',');
      text.AppendKey(key);
      text.Append(value);
    }
  }
  text.AppendRaw('}');
  text.Finish();
  // Written in a const method, so two threads must not write the same document at once.
  lastJsonSize_ = out.size();
}

}  // namespace hollin
