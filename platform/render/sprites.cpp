/*
 * Looks up a sprite's nominal size and picture from two JSON files, and derives a fallback colour
 * and label from the id alone. Picture goes through Table, which on its first call has
 * ReadPictures parse the file and ReadEntry check one entry at a time; NominalSize fills its own
 * cache through ReadSizes. Both caches last until Reset, even when a read failed or found nothing.
 * Pointers returned by Picture point into the cached table and die with it.
 */
#include "platform/render/sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace platform::render {
namespace {

using PictureTable = std::map<std::string, SpritePicture, std::less<>>;

// An unset table means not read yet, an empty one means read with nothing usable; the difference
// keeps a missing file from being opened again on every lookup.
struct PictureState {
  std::optional<PictureTable> table;
  std::set<std::string, std::less<>> reportedMissing;
};

PictureState& Pictures() {
  static PictureState state;
  return state;
}

std::optional<std::map<std::string, Vector2, std::less<>>>& Sizes() {
  static std::optional<std::map<std::string, Vector2, std::less<>>> sizes;
  return sizes;
}

// {"id": [width, height], ...}
std::map<std::string, Vector2, std::less<>> ReadSizes() {
  std::map<std::string, Vector2, std::less<>> result;
  auto path = ContentRoot::path() / SPRITE_SIZES_FILE;
  std::ifstream in(path);
  if (!in) return result;
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto json = platform::json::detail::ParseText(text.str());
    for (auto& [id, size] : json.items()) {
      if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
        Debug::LogError("Sprite size of '" + id + "' in " + path.string() + " is not [width, height]");
        continue;
      }
      result[id] = Vector2(size[0].get<float>(), size[1].get<float>());
    }
  } catch (const std::exception& e) {
    Debug::LogError("Cannot read sprite sizes " + path.string() + ": " + e.what());
    // A read that fails midway leaves no partial result, so every id falls back to the default
    // size.
    result.clear();
  }
  return result;
}

// Where a field of an entry is wrong; the entry keeps its placeholder.
struct EntryError {
  std::string field;
  std::string problem;
};

// Gives 0 when the field is absent, nullopt when it is present but malformed, otherwise the code
// point. ParseGlyph never returns 0, so absence cannot be mistaken for a glyph.
std::optional<char32_t> GlyphField(const platform::json::Value& entry, const char* field) {
  if (!entry.contains(field)) return char32_t{0};
  const auto& value = entry[field];
  if (!value.is_string()) return std::nullopt;
  return Sprites::ParseGlyph(value.get<std::string>());
}

SpritePicture ReadEntry(const platform::json::Value& entry, const std::filesystem::path& folder) {
  if (!entry.is_object()) throw EntryError{"", "is not an object"};
  static const std::set<std::string, std::less<>> known = {"glyph", "corner", "scale",
                                                           "tint",  "badge",  "image"};
  // Unknown fields are refused first, so a misspelt "glyhp" is reported by its own name and not as
  // a missing glyph.
  for (auto& [field, value] : entry.items()) {
    if (!known.count(field)) throw EntryError{field, "is not a sprite field"};
  }
  SpritePicture picture;
  bool hasGlyph = entry.contains("glyph"), hasImage = entry.contains("image");
  if (hasGlyph == hasImage) throw EntryError{"glyph", "an entry has either a glyph or an image"};
  if (hasGlyph) {
    auto glyph = GlyphField(entry, "glyph");
    if (!glyph) throw EntryError{"glyph", "is not one emoji or \"U+XXXX\""};
    picture.glyph = *glyph;
  } else {
    const auto& image = entry["image"];
    std::filesystem::path relative = image.is_string() ? image.get<std::string>() : std::string();
    bool inside =
        !relative.empty() && relative.is_relative() &&
        std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    if (!inside || relative.extension() != ".png") {
      throw EntryError{"image", "is not a .png path inside the sprites folder"};
    }
    // With the error code a failed lookup gives false; the other overload would throw a filesystem
    // error, which ReadPictures does not catch.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / relative, ec)) {
      throw EntryError{"image", "names a file that does not exist: " + (folder / relative).string()};
    }
    picture.image = folder / relative;
  }
  auto corner = GlyphField(entry, "corner");
  if (!corner) throw EntryError{"corner", "is not one emoji or \"U+XXXX\""};
  picture.corner = *corner;
  if (entry.contains("scale")) {
    const auto& scale = entry["scale"];
    // Both sides are floats: 0.1 in the file rounds to exactly 0.1f and passes, whereas the double
    // 0.1 is slightly below 0.1f and would fail.
    if (!scale.is_number() || !(scale.get<float>() >= 0.1f && scale.get<float>() <= 1.0f)) {
      throw EntryError{"scale", "is not a number from 0.1 to 1"};
    }
    picture.scale = scale.get<float>();
  }
  if (entry.contains("tint")) {
    const auto& tint = entry["tint"];
    std::optional<Color> color = tint.is_string() ? Color::FromHtml(tint.get<std::string>()) : std::nullopt;
    if (!color) throw EntryError{"tint", "is not an HTML colour like \"#8A8F99\""};
    picture.tint = *color;
  }
  if (entry.contains("badge")) {
    const auto& badge = entry["badge"];
    // The length is in UTF-8 bytes, not letters: "éé" takes 4 and just fits.
    if (!badge.is_string() || badge.get<std::string>().empty() ||
        badge.get<std::string>().size() > SpritePicture::BADGE_LENGTH) {
      throw EntryError{"badge",
                       "is not a text of 1 to " + std::to_string(SpritePicture::BADGE_LENGTH) + " bytes"};
    }
    picture.badge = badge.get<std::string>();
  }
  return picture;
}

// {"id": {entry}, ...}; a missing file means no pictures at all.
PictureTable ReadPictures() {
  PictureTable result;
  auto path = ContentRoot::path() / SPRITE_TABLE_FILE;
  std::ifstream in(path);
  if (!in) return result;
  std::stringstream text;
  text << in.rdbuf();
  platform::json::Value json;
  try {
    json = platform::json::detail::ParseText(text.str());
  } catch (const std::exception& e) {
    Debug::LogError("Cannot read the sprite table " + path.string() + ": " + e.what() +
                    "; every sprite keeps its placeholder");
    return result;
  }
  // On an array, items() yields the indices as keys, so without this check a list would be read as
  // sprites "0", "1" and so on.
  if (!json.is_object()) {
    Debug::LogError("The sprite table " + path.string() + " is not an object of sprite ids");
    return result;
  }
  for (auto& [id, entry] : json.items()) {
    try {
      // The right side is evaluated before result[id], so an entry that throws adds no key and
      // Picture finds nothing for it; the remaining entries are still read.
      result[id] = ReadEntry(entry, path.parent_path());
    } catch (const EntryError& error) {
      std::string where = error.field.empty() ? "" : " field '" + error.field + "'";
      Debug::LogError(path.string() + ": sprite '" + id + "'" + where + " " + error.problem +
                      "; it keeps its placeholder");
    }
  }
  return result;
}

const PictureTable& Table() {
  auto& state = Pictures();
  if (!state.table) state.table = ReadPictures();
  return *state.table;
}

// 32-bit FNV-1a, the multiplication wrapping modulo 2^32. Bytes are taken as unsigned so that
// those above 127 hash the same whether or not char is signed. A change here shifts the
// placeholder colours.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

Vector2 Sprites::NominalSize(std::string_view id) {
  auto& sizes = Sizes();
  if (!sizes) sizes = ReadSizes();
  auto found = sizes->find(id);
  return found != sizes->end() ? found->second : Vector2(DEFAULT_SPRITE_SIZE, DEFAULT_SPRITE_SIZE);
}

const SpritePicture* Sprites::Picture(std::string_view id) {
  const PictureTable& table = Table();
  if (auto found = table.find(id); found != table.end()) return &found->second;
  auto& reported = Pictures().reportedMissing;
  // An empty id yields null silently; another missing id is remembered, so a sprite looked up
  // every frame does not flood the log.
  if (Application::isDevelopmentBuild() && !id.empty() && !reported.count(id)) {
    reported.emplace(id);
    Debug::LogWarning("Sprite '" + std::string(id) + "' has no entry in " +
                      (ContentRoot::path() / SPRITE_TABLE_FILE).string() + "; it keeps its placeholder");
  }
  return nullptr;
}

std::vector<std::string> Sprites::PictureIds() {
  std::vector<std::string> ids;
  for (const auto& [id, picture] : Table()) ids.push_back(id);
  return ids;
}

std::optional<char32_t> Sprites::ParseGlyph(std::string_view text) {
  constexpr char32_t VARIATION_SELECTOR = 0xFE0F;
  if (text.size() > 2 && text.substr(0, 2) == "U+") {
    std::string_view hex = text.substr(2);
    // At most six digits keep the value below 2^24, so the loop cannot overflow before the range
    // check. "U+1FAB5" builds 1, 31, 506, 8107, 129717, which is 0x1FAB5.
    if (hex.size() < 4 || hex.size() > 6) return std::nullopt;
    char32_t value = 0;
    for (char c : hex) {
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                         : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<char32_t>(digit);
    }
    if (value == 0 || value > 0x10FFFF) return std::nullopt;
    return value;
  }
  // UTF-8: one code point, then at most the emoji variation selector.
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The mask keeps the 5, 4 or 3 payload bits of a lead byte for lengths 2, 3 and 4. The bytes
    // F0 9F AA B5 build 0, 0x1F, 0x7EA and then 0x1FAB5.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  if (points.size() == 2 && points[1] == VARIATION_SELECTOR) points.pop_back();
  // Flags, joined emoji and emoji with a skin tone take several code points and are refused, as
  // are empty text and plain ASCII such as "A".
  if (points.size() != 1 || points[0] < 0x80) return std::nullopt;
  return points[0];
}

Color Sprites::PlaceholderColor(std::string_view id) {
  // Hue from the hash; saturation and value kept in a band where a white label stays readable.
  std::uint32_t hash = Fnv1a(id);
  float hue = static_cast<float>(hash % 360u);
  // Shifted hash bits vary these two apart from the hue: saturation runs from 0.45 to 0.74, value
  // from 0.55 to 0.79.
  float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
  float value = 0.55f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
  // HSV to RGB: the largest channel ends at value, the smallest at m. Hue 90, saturation 0.5 and
  // value 0.6 give c 0.3, x 0.15, m 0.3 and sector 1, hence red 0.45, green 0.6, blue 0.3.
  float c = value * saturation;
  float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
  float m = value - c;
  float r = 0, g = 0, b = 0;
  int sector = static_cast<int>(hue / 60.0f);
  switch (sector) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

// "ui/icon_wood_2.png" is cut to "icon_wood_2.png", "icon_wood_2" and "wood_2", and comes out as
// "wood 2".
std::string Sprites::PlaceholderLabel(std::string_view id) {
  auto slash = id.find_last_of("/\\");
  if (slash != std::string_view::npos) id.remove_prefix(slash + 1);
  auto dot = id.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) id = id.substr(0, dot);
  for (std::string_view prefix : {"icon_", "icon-", "ui_", "spr_"}) {
    // Prefixes are tried once each in list order: "icon_ui_coin" loses both, "ui_icon_coin" only
    // "ui_". An id that is nothing but a prefix is kept, so its label is not empty.
    if (id.size() > prefix.size() && id.substr(0, prefix.size()) == prefix) id.remove_prefix(prefix.size());
  }
  std::string label;
  for (char c : id) {
    if (label.size() >= LABEL_LENGTH) break;
    label.push_back(c == '_' || c == '-' ? ' ' : c);
  }
  return label;
}

void Sprites::Reset() {
  Sizes().reset();
  // Clears the reported ids too, so an id still missing after the next read is warned about again.
  Pictures() = {};
}

}  // namespace platform::render
