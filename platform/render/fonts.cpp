#include "platform/render/fonts.h"

#include <cstdlib>
#include <system_error>

namespace platform::render {

std::string_view Fonts::FileName(std::string_view fontName) {
  if (fontName == "Bold") return "DejaVuSans-Bold.ttf";
  if (fontName == "Mono") return "DejaVuSansMono.ttf";
  return "DejaVuSans.ttf";
}

std::optional<std::filesystem::path> Fonts::Find(std::string_view fontName) {
  std::string_view file = FileName(fontName);
  std::error_code ec;
  if (const char* dir = std::getenv(FONT_DIR_VARIABLE); dir && *dir) {
    auto path = std::filesystem::path(dir) / file;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  auto path = std::filesystem::path(DEFAULT_FONT_DIR) / file;
  if (std::filesystem::is_regular_file(path, ec)) return path;
  return std::nullopt;
}

}  // namespace platform::render
