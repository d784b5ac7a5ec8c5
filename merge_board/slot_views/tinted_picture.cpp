/*
 * Makes the picture through AddCornerPicture, colours it and returns that same image, so a caller
 * can go on with its object, as the lightning template does.
 */
#include "merge_board/slot_views/tinted_picture.h"

#include <utility>

#include "merge_board/slot_views/components/component_template.h"
#include "platform/canvas/image.h"

namespace hollin {

platform::ui::Image& AddTintedPicture(platform::Transform& parent, std::string sprite, platform::Color color,
                                      platform::Vector2 anchorMin, platform::Vector2 anchorMax) {
  platform::ui::Image& picture = AddCornerPicture(parent, {std::move(sprite)}, anchorMin, anchorMax);
  picture.set_color(color);
  return picture;
}

}  // namespace hollin
