/*
 * Finds font files on disk, trying a place set in the environment before the built-in ones. A font
 * that is not found gives an empty result, not an error.
 */
#include "platform/render/fonts.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::render {

std::string_view Fonts::FileName(std::string_view fontName) {
  if (fontName == "Bold") return "DejaVuSans-Bold.ttf";
  if (fontName == "Mono") return "DejaVuSansMono.ttf";
  // Any other name, including one in different case such as "bold", gets the regular font.
  return "DejaVuSans.ttf";
}

std::optional<std::filesystem::path> Fonts::Find(std::string_view fontName) {
  std::string_view file = FileName(fontName);
  std::error_code ec;
  if (const char* dir = std::getenv(FONT_DIR_VARIABLE); dir && *dir) {
    // A file missing from this directory is not final: the default directory is tried next.
    auto path = std::filesystem::path(dir) / file;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  auto path = std::filesystem::path(DEFAULT_FONT_DIR) / file;
  if (std::filesystem::is_regular_file(path, ec)) return path;
  return std::nullopt;
}

std::optional<std::filesystem::path> Fonts::FindEmoji() {
  std::error_code ec;
  if (const char* file = std::getenv(EMOJI_FONT_VARIABLE); file && *file) {
    if (std::filesystem::is_regular_file(file, ec)) return std::filesystem::path(file);
    // Unlike in Find, a set variable is final: a wrong path gives no emoji font at all.
    return std::nullopt;
  }
  // fc-match always answers with some font; only the emoji font itself will do.
  std::string answer;
  // The format prints the bare path without a newline, so the answer can be used as a path
  // unchanged.
  std::string command = std::string("fc-match -f '%{file}' '") + EMOJI_FONT_FAMILY + "' 2>/dev/null";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) answer += buffer;
    pclose(pipe);
  }
  std::filesystem::path matched(answer);
  if (matched.filename() == EMOJI_FONT_FILE && std::filesystem::is_regular_file(matched, ec)) return matched;
  if (std::filesystem::is_regular_file(EMOJI_FONT_PATH, ec)) return std::filesystem::path(EMOJI_FONT_PATH);
  return std::nullopt;
}

}  // namespace platform::render
