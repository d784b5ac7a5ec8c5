#pragma once
// The doobering service's designer settings: the sprite agent config that sprite flights copy (with
// their sprite) and the agent config of city-point flights. Both may be empty: sprite flights then fly
// nothing, and city points count up invisibly.

#include <memory>

#include "economy/doobering/i_doobering_agent.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// An agent config that shows a sprite: sprite flights copy it with the sprite they carry.
class ISpriteDooberingAgentConfig : public IDooberingAgentConfig {
 public:
  virtual std::shared_ptr<IDooberingAgentConfig> CopyWithSprite(
      const platform::SpriteReference& sprite) const = 0;
};

class DooberingConfig final : public platform::ScriptableObject {
 public:
  std::shared_ptr<IDooberingAgentConfig> spriteDooberingConfig;
  std::shared_ptr<IDooberingAgentConfig> cityPointsDooberingAgentConfig;

  PLATFORM_RECORD(DooberingConfig, spriteDooberingConfig, cityPointsDooberingAgentConfig)
};

}  // namespace hollin
