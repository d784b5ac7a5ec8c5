/*
 * Copies the graphic's colour, replaces the alpha and sets the whole colour back.
 */
#include "frame/utils/graphics_extensions.h"

#include "platform/canvas/graphic.h"

namespace hollin {

void GraphicsExtensions::SetAlpha(platform::ui::Graphic& image, float alpha) {
  platform::Color color = image.color();
  color.a = alpha;
  image.set_color(color);
}

}  // namespace hollin
