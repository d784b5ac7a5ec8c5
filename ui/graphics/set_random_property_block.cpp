/*
 * Loads each renderer's property block into one reused member block, varies the properties in it
 * with a seed particular to that renderer, and stores it back.
 */
#include "ui/graphics/set_random_property_block.h"

#include "frame/utils/random_utils.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"

namespace hollin {

void SetRandomPropertyBlock::Start() {
  block_.Clear();
  Apply();
}

void SetRandomPropertyBlock::Apply() {
  for (const auto& handle : renderers) {
    platform::render::Renderer* renderer = handle.get();
    if (renderer == nullptr) {
      platform::Debug::LogError("SetRandomPropertyBlock on '" + name() + "': a renderer is missing");
      continue;
    }
    renderer->GetPropertyBlock(block_);
    // The id is converted to unsigned, so a negative one works too: -2 becomes 4294967294 before
    // hashing. Applying again gives the same seed.
    const uint32_t seed = RandomUtils::Hash(static_cast<uint32_t>(renderer->GetInstanceID()));
    PropertyBlockHelper::SetProperties(block_, properties, 1, seed, "SetRandomPropertyBlock");
    renderer->SetPropertyBlock(&block_);
  }
}

void SetRandomPropertyBlock::FetchRenderers() {
  // Replaces whatever was wired before; renderers whose component is disabled are left out.
  renderers.clear();
  for (auto* renderer : GetComponentsInChildren<platform::render::Renderer>()) {
    if (renderer->enabled()) renderers.emplace_back(renderer);
  }
}

void SetRandomPropertyBlock::CopyStateFrom(const platform::Component& original) {
  // The clone's renderers are wired by its builder.
  if (const auto* source = dynamic_cast<const SetRandomPropertyBlock*>(&original))
    properties = source->properties;
}

}  // namespace hollin
