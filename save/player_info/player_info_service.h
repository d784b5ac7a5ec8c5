#pragma once
// Small facts about the player (reward flags, timestamps, the client version), saved as text under
// "playerInfoData". Reads parse the text and fall back to the default when it is missing or unparsable.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "frame/services/abstract_service.h"

namespace hollin {

class PlayerInfoService : public AbstractService<PlayerInfoService> {
 public:
  static constexpr const char* RECORD_KEY = "playerInfoData";

  int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  // The saved text, or none.
  const std::string* GetText(std::string_view key) const;

  // Stores the value's text ("True"/"False", decimal integers, round-trip invariant floats) and fires
  // PlayerInfoDataChangedSignal. Other types are refused with a log.
  template <class T>
  void SetData(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      SetText(key, value ? "True" : "False");
    } else if constexpr (std::is_integral_v<T>) {
      SetText(key, std::to_string(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      SetText(key, FloatText(static_cast<double>(value)));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      SetText(key, std::string(std::string_view(value)));
    } else {
      RefuseType(key, typeid(T).name());
    }
  }

  void RemoveData(std::string_view key);
  std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;

 private:
  void SetText(std::string_view key, std::string text);
  void RefuseType(std::string_view key, const char* typeName);
  static std::string FloatText(double value);
};

}  // namespace hollin
