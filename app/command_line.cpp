/*
 * Turns the executable's arguments into a CommandLine in one pass from left to right. The small
 * parsers check text and range and answer with an empty optional; ParseCommandLine turns that into
 * an error text and returns at once, so the first mistake is the one reported. The machine's
 * default places are filled in only after the whole line has parsed. A result with an error can
 * therefore hold half-read options and empty paths, and `error` has to be looked at first.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/cloud/backend.h"

namespace hollin::app {
namespace {

// Zero is accepted and runs no frame at all. Empty text, a leading space or plus sign, and a
// number too big for int all make from_chars report an error.
std::optional<int> ParseFrames(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" gives 12 with `end` on the
  // x; comparing `end` with the end of the text rejects it.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// A plain decimal number above 0 and at most `max`.
std::optional<double> ParsePositiveAtMost(std::string_view text, double max) {
  // strtod reads up to a terminating null, which a string_view does not promise, hence the copy.
  std::string copy(text);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  // Written as !(value > 0) so that NaN is refused too, since every comparison with NaN is false.
  // Infinity, and a number too large for a double, fail the check against `max`.
  if (copy.empty() || end != copy.c_str() + copy.size() || !(value > 0) || value > max) return std::nullopt;
  return value;
}

// A headless frame of more than 10 s of game time is a typo.
std::optional<double> ParseSeconds(std::string_view text) {
  return ParsePositiveAtMost(text, 10);
}

// A bigger window than four times a phone screen is a typo.
std::optional<float> ParseScale(std::string_view text) {
  auto value = ParsePositiveAtMost(text, 4);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the result would be a path
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "hollin";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "hollin";
  }
  return std::filesystem::current_path() / "hollin-data";
}

std::filesystem::path DefaultContentDir(const std::filesystem::path& executable) {
  std::error_code ec;
  // Symbolic links are resolved first, so the folder is looked for beside the real binary:
  // /opt/game/hollin gives /opt/game/content. With `ec` a failed lookup is reported there instead
  // of thrown.
  auto beside = std::filesystem::weakly_canonical(executable, ec).parent_path() / "content";
  if (!ec && std::filesystem::is_directory(beside)) return beside;
#ifdef HOLLIN_SOURCE_DIR
  return std::filesystem::path(HOLLIN_SOURCE_DIR) / "content";
#else
  // Returned even when there is no such folder, so a result is no proof that content exists.
  return beside;
#endif
}

std::filesystem::path DefaultCloudFile(const std::filesystem::path& dataDir) {
  return dataDir / platform::cloud::Backend::DEFAULT_FILE_NAME;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine result;
  auto& options = result.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument and moves `i` onto it, so the loop's own ++i then steps past it: for
    // "--frames 5" at i = 1 it reads argv[2] and the loop goes on at 3. The next argument is taken
    // whatever it looks like. When there is none, the error is already set and the caller only has
    // to return.
    auto value = [&](std::string_view flag) -> std::optional<std::string_view> {
      if (i + 1 >= argc) {
        result.error = std::string(flag) + " needs a value";
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    // An empty place would quietly become the default one: for the data folder, the player's real saves.
    auto place = [&](std::string_view flag, std::string_view what) -> std::optional<std::string_view> {
      auto text = value(flag);
      if (text && text->empty()) {
        result.error = std::string(flag) + " needs " + std::string(what) + ", not ''";
        return std::nullopt;
      }
      return text;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--dev") {
      options.dev = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      auto text = value(arg);
      if (!text) return result;
      options.frames = ParseFrames(*text);
      if (!options.frames) {
        result.error = "--frames needs a whole number of frames, not '" + std::string(*text) + "'";
        return result;
      }
    } else if (arg == "--step") {
      auto text = value(arg);
      if (!text) return result;
      auto seconds = ParseSeconds(*text);
      if (!seconds) {
        result.error =
            "--step needs a number of seconds above 0 and at most 10, not '" + std::string(*text) + "'";
        return result;
      }
      options.stepSeconds = *seconds;
    } else if (arg == "--data") {
      auto text = place(arg, "a folder");
      if (!text) return result;
      options.dataDir = std::string(*text);
    } else if (arg == "--content") {
      auto text = place(arg, "a folder");
      if (!text) return result;
      options.contentDir = std::string(*text);
    } else if (arg == "--screenshot") {
      auto text = value(arg);
      if (!text) return result;
      options.screenshot = std::string(*text);
    } else if (arg == "--scale") {
      auto text = value(arg);
      if (!text) return result;
      auto scale = ParseScale(*text);
      if (!scale) {
        result.error = "--scale needs a number above 0 and at most 4, not '" + std::string(*text) + "'";
        return result;
      }
      options.scale = *scale;
    } else if (arg == "--cloud") {
      auto text = place(arg, "a file or a URL");
      if (!text) return result;
      // A URL travels in the same path field as a file; Run turns it back into a string and asks
      // IsServerUrl which of the two it is.
      options.cloudFile = std::string(*text);
    } else {
      result.error = "unknown flag '" + std::string(arg) + "'";
      return result;
    }
  }
  // The data folder has to be settled before the cloud file, whose default lies inside it: --data
  // /tmp/a without --cloud puts the database in /tmp/a.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  // argc may be 0, and argv[0] is then null, from which no path may be made.
  if (options.contentDir.empty()) options.contentDir = DefaultContentDir(argc > 0 ? argv[0] : "hollin");
  if (options.cloudFile.empty()) options.cloudFile = DefaultCloudFile(options.dataDir);
  return result;
}

}  // namespace hollin::app
