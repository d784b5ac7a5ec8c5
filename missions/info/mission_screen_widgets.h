#pragma once
// The one look of the missions' screens, panel and cards: the ink colour, pictures that let taps
// through, centred labels and sprite buttons, as the canvas builders of these templates use them.

#include <string>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/object.h"
#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

struct MissionScreenWidgets {
  static constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};

  // An image of the sprite, tinted, that is not hit-tested.
  static platform::ui::Image& Picture(platform::GameObject& object, const std::string& sprite,
                                      platform::Color color = {1, 1, 1, 1});
  // A centred, wrapping label in ink that is not hit-tested.
  static platform::ui::Text& Label(platform::GameObject& object, float fontSize);
  // A child of `size` at `offset` showing the sprite, with a button.
  static platform::ui::Button& SpriteButton(platform::Transform& parent, const std::string& name,
                                            platform::Vector2 size, platform::Vector2 offset,
                                            const std::string& sprite);

  // Takes the objects out of their parent at once, so layouts and counts see the new list this
  // frame, and destroys them.
  template <class T>
  static void DestroyAll(std::vector<platform::Ptr<T>>& items) {
    for (const platform::Ptr<T>& item : items) {
      if (!item) continue;
      item->transform().SetParent(nullptr, false);
      platform::Object::Destroy(&item->gameObject());
    }
    items.clear();
  }
  // The same for every child of `parent`.
  static void DestroyChildren(platform::Transform& parent);
};

}  // namespace hollin
