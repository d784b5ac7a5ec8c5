/*
 * Turns the text of a config field into a Sound. Empty text returns before the parse, so it is
 * never logged, while a failed parse is recorded in a set that outlives the call.
 */
#include "ui/audio/sound_names.h"

#include <set>
#include <string>

#include "frame/log/log.h"

namespace hollin {

Sound SoundFromName(std::string_view name, std::string_view config, std::string_view field) {
  if (name.empty()) return Sound::none;
  if (std::optional<Sound> sound = platform::EnumParse<Sound>(name)) return *sound;
  // Keyed by name alone, so the same wrong name in a second config or field adds no further log
  // line.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) {
    Log::Error("Unknown sound '{0}' in config {1}, field {2}: it plays nothing", name, config, field);
  }
  return Sound::none;
}

}  // namespace hollin
