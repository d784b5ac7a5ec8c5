/*
 * Maps layer names to numbers and back by scanning one small fixed table, and builds masks through
 * the name lookup.
 */
#include "platform/physics/layer_mask.h"

#include <array>
#include <utility>

namespace platform::physics {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 7> LAYERS = {{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {13, "VehicleCollision"},
    {14, "NoShadowOverride"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : LAYERS) {
    if (layerName == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const auto& [number, name] : LAYERS) {
    if (number == layer) return std::string(name);
  }
  return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (const std::string_view name : names) {
    // Unknown names are skipped, since shifting by -1 is undefined; {"Water", "UI"} gives 16 | 32
    // = 48.
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace platform::physics
