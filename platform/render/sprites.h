#pragma once
// Sprites by id. Every sprite has a nominal size (content/sprites/sizes.json, else 100 × 100) and a
// picture from the sprite table (content/sprites/sprites.json): a glyph of the colour emoji font, or an
// image file under content/sprites/. An id the table lacks, or whose entry is malformed, keeps the
// placeholder look: a colour derived from the id and a short readable label. Both files are read on
// first use; their errors are logged naming the file, the id and the field.
//
// A table entry:
//   "wood_2":   {"glyph": "🪵"}                       one emoji, or "U+1FAB5"
//   "coin_1":   {"glyph": "U+1FA99", "corner": "🪙"}   a second glyph drawn small in a corner
//   "axe_1":    {"glyph": "🪓", "scale": 0.85, "badge": "2"}  smaller, with a short text badge
//   "lockedslot_0": {"glyph": "🔒", "tint": "#8A8F99"}  multiplied into the glyph's colours
//   "banner":   {"image": "pictures/banner.png"}       an 8-bit RGBA PNG under content/sprites/

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace platform::render {

inline constexpr float DEFAULT_SPRITE_SIZE = 100;
inline constexpr const char* SPRITE_SIZES_FILE = "sprites/sizes.json";
inline constexpr const char* SPRITE_TABLE_FILE = "sprites/sprites.json";

struct SpritePicture {
  // A code point of the emoji font; 0 for an image.
  char32_t glyph = 0;
  // Drawn at a third of the picture in the bottom-right corner; 0 for none.
  char32_t corner = 0;
  // Of the picture's square, 0.1 to 1.
  float scale = 1;
  Color tint = Color::white();
  // At most BADGE_LENGTH bytes, drawn small in the bottom-right corner.
  std::string badge;
  // Absolute; empty for a glyph.
  std::filesystem::path image;

  static constexpr std::size_t BADGE_LENGTH = 4;
};

class Sprites {
 public:
  // Size in pixels; the sizes file is read on first use (a malformed file is logged and ignored).
  static Vector2 NominalSize(std::string_view id);
  // The picture of the id, or null for the placeholder. In development builds an id the table lacks is
  // logged once.
  static const SpritePicture* Picture(std::string_view id);
  // Every id with a picture, sorted.
  static std::vector<std::string> PictureIds();
  // One emoji ("🪵", an optional U+FE0F after it) or "U+1FAB5"; nullopt for anything else.
  static std::optional<char32_t> ParseGlyph(std::string_view text);
  // The same id always gives the same, fairly saturated colour.
  static Color PlaceholderColor(std::string_view id);
  // The last path segment, without extension and prefixes like "icon_", at most LABEL_LENGTH letters.
  static std::string PlaceholderLabel(std::string_view id);
  // Forgets the sizes and pictures read, so that the next call reads the content folder again.
  static void Reset();

  static constexpr std::size_t LABEL_LENGTH = 10;
};

}  // namespace platform::render
