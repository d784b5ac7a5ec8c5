#pragma once
// Fonts by name. Labels name a font ("Bold", "Mono") or leave it empty for the default; the window loads
// the file named here. The DejaVu family is what a Debian desktop has installed.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::render {

inline constexpr const char* FONT_DIR_VARIABLE = "HOLLIN_FONT_DIR";
inline constexpr const char* DEFAULT_FONT_DIR = "/usr/share/fonts/truetype/dejavu";

class Fonts {
 public:
  // The file name a font name maps to: "" and unknown names → DejaVuSans.ttf, "Bold" → DejaVuSans-Bold.ttf,
  // "Mono" → DejaVuSansMono.ttf.
  static std::string_view FileName(std::string_view fontName);
  // The font file in $HOLLIN_FONT_DIR or the DejaVu folder; nullopt when it is in neither.
  static std::optional<std::filesystem::path> Find(std::string_view fontName);
};

}  // namespace platform::render
