#pragma once
// Assets that config files name and later modules resolve: {"$prefab": "MergeSlotView"},
// {"$sprite": "coins_ui"}, {"$mesh": ...}, {"$material": ...}, {"$texture": ...}, and {"$address":
// "audio/default_theme"} for an asset loaded asynchronously. An empty name means "none".

#include <string>

namespace platform {

struct PrefabReference {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const PrefabReference&) const = default;
};

struct SpriteReference {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const SpriteReference&) const = default;
};

struct MeshReference {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const MeshReference&) const = default;
};

struct MaterialReference {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const MaterialReference&) const = default;
};

struct TextureReference {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const TextureReference&) const = default;
};

struct AssetReference {
  std::string address;
  bool empty() const { return address.empty(); }
  bool operator==(const AssetReference&) const = default;
};

}  // namespace platform
