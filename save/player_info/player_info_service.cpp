/*
 * Keeps player facts as strings in one JSON object inside the document that GameDataService holds,
 * with no copy of its own. Every access goes through Info, and the typed getters go through
 * GetText and then parse. SetData in the header turns a value into text and hands it to SetText,
 * which stores it and then tells subscribers over the signal bus.
 */
#include "save/player_info/player_info_service.h"

#include <charconv>
#include <system_error>

#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_data_changed_signal.h"

namespace hollin {
namespace {

// Const reads come through here too, so even a read can replace a damaged record with an empty
// object.
platform::json::Value& Info() {
  platform::json::Value& info = GameDataService::Get().Data().Record(PlayerInfoService::RECORD_KEY);
  if (!info.is_object()) {
    Log::Error("PlayerInfoService: the saved player info is not an object; starting it again");
    info = platform::json::Value::object();
  }
  return info;
}

// The whole text must be one number in T's range: "12" parses, while "12a", "+5", an empty text
// and an overflow all fail. So "3000000000" reads through GetLong, but GetInt returns its default.
template <class T>
bool ParseInteger(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// The pointer leads into the saved document itself, so use it or copy it before the key is set
// again or removed. A value that is not a string counts as absent.
const std::string* PlayerInfoService::GetText(std::string_view key) const {
  const platform::json::Value& info = Info();
  auto it = info.find(key);
  if (it == info.end() || !it->is_string()) return nullptr;
  return it->get_ptr<const std::string*>();
}

int64_t PlayerInfoService::GetLong(std::string_view key, int64_t defaultValue) const {
  const std::string* text = GetText(key);
  int64_t value = 0;
  return text && ParseInteger(*text, value) ? value : defaultValue;
}

int PlayerInfoService::GetInt(std::string_view key, int defaultValue) const {
  const std::string* text = GetText(key);
  int value = 0;
  return text && ParseInteger(*text, value) ? value : defaultValue;
}

// Only the two words count, in any letter case; a text such as "1" gives the default.
bool PlayerInfoService::GetBool(std::string_view key, bool defaultValue) const {
  const std::string* text = GetText(key);
  if (!text) return defaultValue;
  if (EqualsIgnoringCase(*text, "true")) return true;
  if (EqualsIgnoringCase(*text, "false")) return false;
  return defaultValue;
}

void PlayerInfoService::RemoveData(std::string_view key) {
  Info().erase(std::string(key));
}

std::vector<std::string> PlayerInfoService::GetKeysByPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Info().items()) {
    if (std::string_view(key).starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

void PlayerInfoService::SetText(std::string_view key, std::string text) {
  // Stored before the signal fires, so a subscriber that reads the key back gets the new value.
  // The text is copied here because the signal takes it by move afterwards.
  Info()[std::string(key)] = text;
  if (SignalBusService::Exists()) {
    SignalBusService::Get().SignalBus().Fire(PlayerInfoDataChangedSignal{std::string(key), std::move(text)});
  }
}

void PlayerInfoService::RefuseType(std::string_view key, const char* typeName) {
  // The value itself is not written: player data stays out of the log.
  Log::Error("Can not serialize {0}:{1} of type {2}", key, "<value>", typeName);
}

std::string PlayerInfoService::FloatText(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace hollin
