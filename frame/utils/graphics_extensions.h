#pragma once
// Helpers on UI graphics: fading one without touching its tint.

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
