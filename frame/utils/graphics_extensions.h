#pragma once

namespace platform::ui {
class Graphic;
}

namespace hollin {

class GraphicsExtensions {
 public:
  // Sets the alpha of the graphic's colour; red, green and blue stay.
  static void SetAlpha(platform::ui::Graphic& image, float alpha);
};

}  // namespace hollin
