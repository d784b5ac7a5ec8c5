#pragma once
// Pictures of the slot component templates, built on the slot view template pieces.

#include "platform/engine/asset_refs.h"
#include "platform/engine/math/vector2.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Image;
}

namespace hollin {

// A picture stretched over `parent`, `inset` pixels inside it on each side; it takes no pointer hits.
platform::ui::Image& AddImageLayer(platform::Transform& parent, const char* name,
                                   const platform::SpriteReference& sprite, float inset = 0);

// A picture kept at its aspect ratio in the anchors' part of `parent` (a marker in a corner of the slot).
platform::ui::Image& AddCornerPicture(platform::Transform& parent, const platform::SpriteReference& sprite,
                                      platform::Vector2 anchorMin, platform::Vector2 anchorMax);

}  // namespace hollin
