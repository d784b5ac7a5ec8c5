/*
 * Looks a sprite up by linear scan; among duplicate ids the first entry with a sprite set wins.
 */
#include "merge_engine/configs/sprite_overrides_config.h"

namespace hollin {

const platform::SpriteReference* SpriteOverridesConfig::Find(const std::string& id) const {
  for (const auto& entry : overridenSprites) {
    if (entry.id == id && !entry.sprite.empty()) return &entry.sprite;
  }
  return nullptr;
}

}  // namespace hollin
