#pragma once
// Pictures of the marker, effect and cursor templates: a sprite in a colour, kept at its aspect ratio.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Image;
}

namespace hollin {

// The renderer's rounded frame (rings, highlight frames), tinted by the picture's colour.
inline constexpr const char* SELECTION_SHAPE = "ui_selection";

// A picture in `color` between the anchors of `parent`, kept at its aspect ratio; no pointer hits.
platform::ui::Image& AddTintedPicture(platform::Transform& parent, std::string sprite, platform::Color color,
                                      platform::Vector2 anchorMin = {0, 0},
                                      platform::Vector2 anchorMax = {1, 1});

}  // namespace hollin
