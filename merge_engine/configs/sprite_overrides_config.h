#pragma once
// Sprites by id, for items whose SpriteOverrideCustomProperty names one.
//
// JSON: {"overridenSprites": [{"id": "wood_0_winter", "sprite": {"$sprite": "wood_0_snow"}}]}

#include <string>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct SpriteOverrideEntry {
  std::string id;
  platform::SpriteReference sprite;

  PLATFORM_RECORD(SpriteOverrideEntry, id, sprite)
};

class SpriteOverridesConfig : public platform::ScriptableObject {
 public:
  std::vector<SpriteOverrideEntry> overridenSprites;

  // The sprite registered under the id; null when there is none or it is not set.
  const platform::SpriteReference* Find(const std::string& id) const;

  PLATFORM_RECORD(SpriteOverridesConfig, overridenSprites)
};

}  // namespace hollin
