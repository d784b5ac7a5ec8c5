#pragma once
// Fonts by name. Labels name a font ("Bold", "Mono") or leave it empty for the default; the window loads
// the file named here. The DejaVu family is what a Debian desktop has installed.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::render {

inline constexpr const char* FONT_DIR_VARIABLE = "HOLLIN_FONT_DIR";
inline constexpr const char* DEFAULT_FONT_DIR = "/usr/share/fonts/truetype/dejavu";
// The sprites' pictures come from Debian's colour emoji font (fonts-noto-color-emoji).
inline constexpr const char* EMOJI_FONT_FILE = "NotoColorEmoji.ttf";
inline constexpr const char* EMOJI_FONT_FAMILY = "Noto Color Emoji";
inline constexpr const char* EMOJI_FONT_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// A path here replaces the search (tests point it at a missing file to see the fallback).
inline constexpr const char* EMOJI_FONT_VARIABLE = "HOLLIN_EMOJI_FONT";
// The one bitmap size the colour font has; glyphs are rendered at it, then scaled.
inline constexpr int EMOJI_STRIKE_SIZE = 109;

class Fonts {
 public:
  // The file name a font name maps to: "" and unknown names → DejaVuSans.ttf, "Bold" → DejaVuSans-Bold.ttf,
  // "Mono" → DejaVuSansMono.ttf.
  static std::string_view FileName(std::string_view fontName);
  // The font file in $HOLLIN_FONT_DIR or the DejaVu folder; nullopt when it is in neither.
  static std::optional<std::filesystem::path> Find(std::string_view fontName);
  // $HOLLIN_EMOJI_FONT when set, else what fontconfig answers for the family (when it is that file,
  // not a fallback), else the standard path; nullopt when there is none.
  static std::optional<std::filesystem::path> FindEmoji();
};

}  // namespace platform::render
