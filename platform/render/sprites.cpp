#include "platform/render/sprites.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"

namespace platform::render {
namespace {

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
    auto json = nlohmann::json::parse(text.str());
    for (auto& [id, size] : json.items()) {
      if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
        Debug::LogError("Sprite size of '" + id + "' in " + path.string() + " is not [width, height]");
        continue;
      }
      result[id] = Vector2(size[0].get<float>(), size[1].get<float>());
    }
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError("Cannot read sprite sizes " + path.string() + ": " + e.what());
    result.clear();
  }
  return result;
}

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

Color Sprites::PlaceholderColor(std::string_view id) {
  // Hue from the hash; saturation and value kept in a band where a white label stays readable.
  std::uint32_t hash = Fnv1a(id);
  float hue = static_cast<float>(hash % 360u);
  float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
  float value = 0.55f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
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

std::string Sprites::PlaceholderLabel(std::string_view id) {
  auto slash = id.find_last_of("/\\");
  if (slash != std::string_view::npos) id.remove_prefix(slash + 1);
  auto dot = id.find_last_of('.');
  if (dot != std::string_view::npos && dot > 0) id = id.substr(0, dot);
  for (std::string_view prefix : {"icon_", "icon-", "ui_", "spr_"}) {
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
}

}  // namespace platform::render
