#pragma once
// What every item config offers: identity, sprite and the typed custom properties.

#include <memory>
#include <string>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/asset_refs.h"

namespace hollin {

class IItemConfig {
 public:
  virtual ~IItemConfig() = default;

  virtual const std::string& TemplateId() const = 0;
  virtual const std::string& Family() const = 0;
  // Tiers count from 0.
  virtual int Tier() const = 0;
  virtual const platform::SpriteReference& ItemSprite() const = 0;

  // Every custom property, in the config's order.
  virtual const CustomItemProperties& CustomProperties() const = 0;

  // The first property of type T (or derived from it), or null.
  template <class T>
  const T* GetCustomProperty() const {
    for (const auto& property : CustomProperties()) {
      if (const auto* typed = dynamic_cast<const T*>(property.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  bool HasCustomProperty() const {
    return GetCustomProperty<T>() != nullptr;
  }
  template <class T>
  bool TryGetCustomProperty(const T*& out) const {
    out = GetCustomProperty<T>();
    return out != nullptr;
  }
};

// Items hold their config shared: dynamic configs may be dropped from their database while an item
// (in an undo stack or a pending reward) still uses them. Configs owned elsewhere for the whole run
// are wrapped without ownership (see NonOwningConfig).
using ItemConfigPtr = std::shared_ptr<const IItemConfig>;

// A pointer to a config that outlives every item (loaded assets); it owns nothing.
inline ItemConfigPtr NonOwningConfig(const IItemConfig* config) {
  return ItemConfigPtr(std::shared_ptr<void>(), config);
}

}  // namespace hollin
