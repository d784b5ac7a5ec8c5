#pragma once
// How a plain matcher writes and reads its saved fields: the platform's record writer, and the
// overwrite reader over a trial copy first, so a text that does not read leaves every setting as it was.
// Include only from a matcher's source file (it pulls in the full JSON header).

#include <exception>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/a_reactive_matcher.h"
#include "frame/log/log.h"
#include "platform/engine/json.h"

namespace hollin {

template <class T>
std::string WriteMatcherRecord(const T& matcher) {
  return platform::json::ToJson(matcher, false);
}

// Returns false (after the warning) when the text does not read.
template <class T>
bool ReadMatcherRecord(std::string_view text, T& matcher) {
  try {
    const platform::json::Value parsed = platform::json::detail::ParseText(text);
    T trial;
    platform::json::FromValueOverwrite(platform::json::ToValue(matcher), trial);
    platform::json::FromValueOverwrite(parsed, trial);
    platform::json::FromValueOverwrite(parsed, matcher);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Matcher (" + MatcherTypeName(matcher) + ") override parsing exception: " + error.what());
    return false;
  }
}

// A game matcher's settings are its record; its source file instantiates these with
// `template class AGameMatcher<T>;`.
template <class T>
std::string AGameMatcher<T>::Serialize() const {
  return WriteMatcherRecord(static_cast<const T&>(*this));
}

template <class T>
void AGameMatcher<T>::Deserialize(std::string_view json) {
  ReadMatcherRecord(json, static_cast<T&>(*this));
}

}  // namespace hollin
