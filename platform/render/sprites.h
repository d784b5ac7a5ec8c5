#pragma once
// Sprites by id. The game ships no art, so every sprite has a nominal size (content/sprites/sizes.json,
// else 100 × 100) and a placeholder look: a colour derived from the id and a short readable label.

#include <string>
#include <string_view>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace platform::render {

inline constexpr float DEFAULT_SPRITE_SIZE = 100;
inline constexpr const char* SPRITE_SIZES_FILE = "sprites/sizes.json";

class Sprites {
 public:
  // Size in pixels; the sizes file is read on first use (a malformed file is logged and ignored).
  static Vector2 NominalSize(std::string_view id);
  // The same id always gives the same, fairly saturated colour.
  static Color PlaceholderColor(std::string_view id);
  // The last path segment, without extension and prefixes like "icon_", at most LABEL_LENGTH letters.
  static std::string PlaceholderLabel(std::string_view id);
  // Forgets the sizes read, so that the next call reads the content folder again.
  static void Reset();

  static constexpr std::size_t LABEL_LENGTH = 10;
};

}  // namespace platform::render
